#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/house_ads.h"
#include "platform/services/phone_services.h"

namespace platform {

// This machine's answer to the phone's services: house ads for every network, a leaderboard that is signed out, and a
// record of everything else.
class StandIns final : Leaderboard, Notifier, DeviceBridge, NativeAdBridge {
 public:
  explicit StandIns(std::function<void(const std::string&)> log);
  ~StandIns() override;

  PhoneServices Services();

  HouseAds houseAds;
  bool isSignedIn = false;
  // Every call that has no other effect here, such as "SetActiveTime 5".
  std::vector<std::string> calls;
  std::map<int, Notification> notifications;

 private:
  struct Networks;

  void Record(std::string call);

  bool IsSignedIn() const override { return isSignedIn; }
  void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> onDone) override;
  void ScheduleRepeating(const Notification& notification) override;
  bool SetActivity() override;
  void DisableAds() override { Record("DisableAds"); }
  void SetActiveTime(int time) override { Record("SetActiveTime " + std::to_string(time)); }
  void ForceCrash() override { Record("ForceCrash"); }
  void LoadNativeAds(const std::string& unitId, int network, const std::string& unitName) override;
  bool ShowNativeAds(const std::string& unitId, float x, float y, float scale, int network) override;
  void HideNativeAds() override;
  void SetColorCodeTitle(const std::string& color) override { Record("SetColorCodeTitle " + color); }
  void SetColorCodeBody(const std::string& color) override { Record("SetColorCodeBody " + color); }

  std::function<void(const std::string&)> log;
  std::unique_ptr<Networks> networks;
};

}  // namespace platform
