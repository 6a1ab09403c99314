/*
 * Plain records for a social network's replies and for the player's own profile. A reply wraps a
 * list of entries with its error, cancellation and paging data. A profile carries a list of scores
 * and turns itself into a flat map of integers and text.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

// The replies of the social network, under its own field names.

struct UserPictureData {
  int height = 0, width = 0;
  std::string url;
  bool is_silhouette = false;
};

struct UserPicture {
  UserPictureData data;
};

struct FacebookUser {
  std::string name, id;
  UserPicture picture;
};

struct PagingCursor {
  std::string before, after;
};

struct Paging {
  PagingCursor cursors;
  std::string next, previous;
};

// T is the type of one entry in data; the envelope around the entries is the same for each T.
template <class T>
struct FacebookResponse {
  struct Error {
    std::string message, type, fbtrace_id;
    int code = 0;
  };

  Error error;
  bool cancelled = false;
  std::string callback_id;
  std::vector<T> data;
  Paging paging;
};

using FacebookFriendResponse = FacebookResponse<FacebookUser>;

struct InviteFBResult {
  std::string to, callback_id, request;
};

// The player's profile, as a social back end would store it.

using ProfileMap = std::map<std::string, std::variant<std::int64_t, std::string>>;

struct UserScore {
  ProfileMap ToMap() const;

  // UserProfile::ToMap unpacks these four by position, so reordering them would swap numbers in
  // its output.
  int stage = 0, level = 0, star = 0, score = 0;
};

struct UserScoreData {
  std::vector<UserScore> scores;
};

struct UserProfile {
  ProfileMap ToMap() const;

  std::string fbid, picture, name;
  int highest_stage = 0, highest_level = 0;
  std::int64_t total_score = 0;
  std::string scores;
  UserScoreData scoreData;
  std::string fcm_token;
};
