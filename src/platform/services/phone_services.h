#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/services/ad_sdks.h"

namespace platform {

class Leaderboard {
 public:
  virtual ~Leaderboard() = default;

  virtual bool IsSignedIn() const = 0;
  virtual void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> onDone) = 0;
};

struct Notification {
  int id = 0;
  LocalTime firstTime;
  std::chrono::milliseconds interval{};
  std::string title, message, channel;
  Pixel background;
  bool sound = false, vibrate = false, lights = false;
};

class Notifier {
 public:
  virtual ~Notifier() = default;

  // Replaces the one with the same id.
  virtual void ScheduleRepeating(const Notification& notification) = 0;
};

// The application's own code on the device's side.
class DeviceBridge {
 public:
  virtual ~DeviceBridge() = default;

  // Hands it the current activity. False when there is none.
  virtual bool SetActivity() = 0;
  virtual void DisableAds() = 0;
  virtual void SetActiveTime(int time) = 0;
  virtual void ForceCrash() = 0;
};

// Everything that only a phone has. The two bridges are null where they cannot be made.
struct PhoneServices {
  AdmobSdk& admob;
  VantorSdk& vantor;
  IronSourceSdk& ironSource;
  NativeAdBridge* nativeAds;
  Leaderboard& leaderboard;
  Notifier& notifier;
  DeviceBridge* bridge;
};

}  // namespace platform
