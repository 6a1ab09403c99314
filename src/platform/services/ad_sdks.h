#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"

// What the game asks of the ad networks. A port implements these over the real kits.
namespace platform {

enum class AdEvent { Loaded, FailedToLoad, Opened, Started, Rewarded, Closed, FailedToShow, LeftApplication };
enum class BannerPosition { Top, Center, Bottom };

// May be called on any thread. The text describes a failure.
using AdListener = std::function<void(AdEvent, const std::string&)>;
// The listener hears events for as long as this is held.
using AdSubscription = std::shared_ptr<AdListener>;

struct AdRequest {
  std::string unitId;
  std::vector<std::string> testDevices;
  std::map<std::string, std::string> extras;
};

// One rewarded video, interstitial or banner. Releasing it destroys the ad.
class AdUnit {
 public:
  virtual ~AdUnit() = default;

  [[nodiscard]] virtual AdSubscription Subscribe(AdListener listener) = 0;
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // For banners.
  virtual void Hide() = 0;
  virtual void SetPosition(BannerPosition position) = 0;
};

// The pieces of an ad that the game lays out itself.
struct NativeAd {
  std::string headline, body, callToAction;
  Image icon, adChoicesLogo;
  std::vector<Image> images;
  // Tells the network which object shows a piece. False if it refuses.
  std::function<bool(int objectId)> registerObject;
};

class AdmobSdk {
 public:
  virtual ~AdmobSdk() = default;

  virtual void Initialize(const std::string& appId) = 0;
  // There is one for the whole application.
  virtual std::shared_ptr<AdUnit> RewardedVideo() = 0;
  virtual std::shared_ptr<AdUnit> MakeInterstitial() = 0;
  virtual std::shared_ptr<AdUnit> MakeBanner(BannerPosition position) = 0;
  // Answers on any thread, with the ad or the reason why there is none.
  virtual void LoadNative(const AdRequest& request,
                          std::function<void(std::optional<NativeAd>, std::string)> onDone) = 0;
};

class VantorSdk {
 public:
  enum class Result { Failed, Skipped, Finished };

  virtual ~VantorSdk() = default;

  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  // Answers on any thread.
  virtual void Show(const std::string& placement, std::function<void(Result)> onResult = {}) = 0;
};

class IronSourceSdk {
 public:
  virtual ~IronSourceSdk() = default;

  virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;
  // It loads its rewarded videos by itself.
  virtual AdUnit& RewardedVideo() = 0;
  virtual AdUnit& Interstitial() = 0;
  virtual AdUnit& Banner() = 0;
};

// The native-ad panel that the device draws over the game. A network is 0 for AdMob and 1 for Facebook.
class NativeAdBridge {
 public:
  virtual ~NativeAdBridge() = default;

  virtual void LoadNativeAds(const std::string& unitId, int network, const std::string& unitName) = 0;
  // The place is in fractions of the screen.
  virtual bool ShowNativeAds(const std::string& unitId, float x, float y, float scale, int network) = 0;
  virtual void HideNativeAds() = 0;
  // "#RRGGBB".
  virtual void SetColorCodeTitle(const std::string& color) = 0;
  virtual void SetColorCodeBody(const std::string& color) = 0;
};

}  // namespace platform
