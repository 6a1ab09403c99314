#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/services/ads/ad_network_setting.h"
#include "platform/services/ad_sdks.h"

// The ad manager's adapter for one network. A request answers true when the ad is showing now, and false when the next
// network should be asked. An accepted reward ends in exactly one callback, true only if the video was watched.
class BaseAdNetwork : public Component {
 public:
  virtual bool ShowInterstitial(bool) { return false; }
  virtual bool ShowBanner(ScreenAnchor) { return false; }
  virtual void HideBanner() {}
  virtual bool ShowReward(Delegate<bool>) { return false; }

  std::string nameNetwork;

 protected:
  using Handler = std::function<void(platform::AdEvent, const std::string&)>;

  // Hears the unit on the main thread for as long as this adapter lives.
  void Listen(platform::AdUnit& unit, Handler handler);
  // Shows the unit if it has a video, and owes the callback from then on.
  bool ShowRewardOn(platform::AdUnit& unit, Delegate<bool> onComplete);
  // Pays what is owed once the event ends the video.
  void TrackReward(platform::AdEvent event);

 private:
  std::vector<platform::AdSubscription> subscriptions;
  Delegate<bool> onCompleteReward;
  bool isRewarded = false;
};

class GoogleAdNetwork : public BaseAdNetwork {
 public:
  void Init(const std::string& appId);
  void InitRewardUnit(const std::string& id);
  void InitInterstitial(const std::string& idStatic, const std::string& idVideo);
  void InitBanner(const std::string& id);

  bool ShowInterstitial(bool isVideo) override;
  bool ShowBanner(ScreenAnchor anchor) override;
  void HideBanner() override;
  bool ShowReward(Delegate<bool> onComplete) override;

 private:
  struct Unit {
    void Request() const;

    std::string id;
    std::shared_ptr<platform::AdUnit> ad;
  };

  void CreateInterstitial(const std::string& key, const std::string& id);
  void RequestRewardedVideo() const { unitReward.Request(); }
  static void RequestInterstital(const Unit& unit);
  void RequestAllInterstitials() const;
  void RequestBannerAd() const;

  Unit unitReward;
  Unit unitBanner;
  std::map<std::string, Unit> interstitialUnits;
  bool isBannerLoaded = false;
};

class VantorAdNetwork : public BaseAdNetwork {
 public:
  void Init(const std::string& gameId);

  bool ShowInterstitial(bool isContainVideo) override;
  bool ShowReward(Delegate<bool> onComplete) override;
};

class IronSourceAdNetwork : public BaseAdNetwork {
 public:
  void Init(const std::string& appId);
  void LoadInterstitial();
  void LoadBanner(ScreenAnchor anchor);

  bool ShowInterstitial(bool isVideo) override;
  bool ShowBanner(ScreenAnchor anchor) override;
  void HideBanner() override;
  bool ShowReward(Delegate<bool> onViewedRewardVideo) override;

 private:
  void OnCreate() override;

  bool isBannerLoaded = false;
};
