#pragma once

#include "engine/core/signal.h"

// A level's gold and rubies, which a video pays a second time, and never a third.
class DoubleReward {
 public:
  // Seconds since "x2_ads_last_time", which spaces the offers.
  static double SecondsSinceOffer();
  static void StampOffer();
  // Whether the level's own interval has passed since the last doubled reward.
  static bool HasIntervalPassed();

  // Asks for the video unless the interval forbids it. The callback is the ad manager's.
  void RequestVideo(Delegate<bool> onCompleted);
  // False when it has been paid already.
  bool Pay();
  void SaveCurrentTime() const;

  int gold = 0;
  int ruby = 0;
  bool isRewarded = false;
  bool isShowVideoAds = false;

 private:
  double lastStamp = 0;
};
