#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "game/core/singleton.h"
#include "game/services/social/social_records.h"

// Where a social network would plug in. There is none, so nobody is ever logged in and there are no friends.
class SocialManager : public SingletonBehaviour<SocialManager> {
 public:
  bool IsFBInitialized() const { return false; }
  bool IsFBLoggedIn() const { return false; }
  void GetFBFriend(const Delegate<const FacebookFriendResponse&>&) {}
  void FBInfo() {}
  void FBFeedShare() {}
  void OnInitComplete() {}
  void OnHideVantor(bool isGameShown) {
    Log::Info("Success Response: OnHideVantor Called {}\n", isGameShown ? "True" : "False");
  }

  std::optional<FacebookUser> facebookUser;
  std::vector<FacebookUser> facebookFriends;
};
