#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "game/core/singleton.h"
#include "game/services/social/social_records.h"

struct StageDataCollection;

// The player's experience and its place on the leaderboard. Profiles have no back end to go to or come from.
class GooglePlayGame : public SingletonBehaviour<GooglePlayGame> {
 public:
  // Adds to the stored total, and reports the total when the player is signed in.
  void UpdatePlayerExp(int exp);
  // Empty without a user.
  std::optional<UserProfile> UpdateUserProfile(const std::optional<FacebookUser>& facebookUser,
                                               const StageDataCollection& data, int highestStage, int highestLevel);
  void AddOrUpdateUserProfile(const UserProfile&) {}
  void GetUserProfile(const FacebookUser&, const Delegate<const UserProfile&>&) {}
  void GetFacebookFriendProfiles() {}
  void ShowLeaderboard() {}

  std::vector<UserProfile> facebookFriendProfiles;
};
