#pragma once

#include <string>

#include "game/core/singleton.h"

// The values that can be tuned without a new build. Times are in seconds.
struct RemoteValues {
  // Every so many exits from a level, or finished mini-game rounds, pass through the ad step.
  int FinishLevelAdsInterval = 0;
  int FinishMiniGameAdsInterval = 0;
  int CinemaReward = 0;
  int MiniGameFreeTurn = 0;
  int MiniGameDelayTime = 0;
  std::string PriorityAdNetwork{};
  // The codes that arm the settings screen's hidden grants. Empty ones arm nothing.
  std::string HackCoins{};
  std::string HackLevel{};
  int FirstTimePurchaseGolds = 0;
  int FirstTimePurchaseRuby = 0;
  int LoginFBRuby = 0;
  int InviteFBRuby = 0;
  int InviteFBDelay = 0;
  int ReviveAdsDelayTime = 0;
  int X2AdsDelayTime = 0;
  bool AdmobEnable = false;
  bool VantorAdsEnable = false;
  bool FANEnable = false;
  int CinemaDailyView = 0;
  int CinemaOpenDelay = 0;
  int RateMenuExperimentVariant = 0;
  // In victories.
  int RateMenuExperimentDelay = 0;
  int FirstTimePurchaseDuration = 0;
  int FirstTimePurchaseReOpenDuration = 0;
};

// Holds the tunable values. They are all zero until it starts, when they take their defaults and then whatever the
// "remote" object of the settings file says.
class RemoteSettingsConfig : public SingletonBehaviour<RemoteSettingsConfig> {
 public:
  static RemoteValues& Values();

  // Reads every value from the device's settings. One that they lack stays, except for the two ad switches.
  static void RemoteSettingsUpdated();

 private:
  void OnStart() override;
};
