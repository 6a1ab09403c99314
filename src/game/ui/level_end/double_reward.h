#pragma once

#include "engine/core/signal.h"

// A level's gold and rubies, which a video pays a second time, and never a third.
class DoubleReward {
 public:
  // Whether there is some gold or a ruby to double, a video is loaded and the remote delay since the last offer is
  // over. A win waits one second longer.
  static bool IsOfferedForWin(int gold, int ruby);
  static bool IsOfferedForLoss(int gold, int ruby);
  // Starts that delay.
  static void StampOffer();

  // Takes up the time of the last doubled reward, or now if there was none, and answers whether the level's own
  // interval has passed since.
  bool RefreshStamp();
  // Asks for the video unless that interval forbids it. The callback is the ad manager's.
  void RequestVideo(Delegate<bool> onCompleted);
  // False when it has been paid already.
  bool Pay();
  void SaveCurrentTime() const;

  int gold = 0;
  int ruby = 0;
  bool isRewarded = false;
  bool isShowVideoAds = false;

 private:
  static bool HasIntervalPassedSince(double stamp);

  double lastStamp = 0;
};
