/*
 * Answers the phone's services on this machine. The three networks turn their calls into ads on
 * one shared HouseAds, whose mode decides whether an ad loads and how it ends, and the results go
 * back to the game through HouseAds::Report. The other services are StandIns itself, which records
 * the calls it gets and passes them to the log. Services hands out references into this object, so
 * they are good only while it lives.
 */
#include "platform/services/stand_ins.h"

#include <fmt/core.h>

namespace platform {
namespace {

using Format = HouseAds::Format;
using Outcome = HouseAds::Outcome;

// A banner when it has no format.
class HouseUnit final : public AdUnit, public std::enable_shared_from_this<HouseUnit> {
 public:
  HouseUnit(HouseAds& house, std::optional<Format> format, bool loadsItself = false)
      : house(house), format(format), loadsItself(loadsItself) {}

  AdSubscription Subscribe(AdListener listener) override {
    // Ended subscriptions are dropped from the list here; until then Raise passes over them.
    std::erase_if(listeners, [](const auto& each) { return each.expired(); });
    auto subscription = std::make_shared<AdListener>(std::move(listener));
    listeners.push_back(subscription);
    return subscription;
  }

  void Load(const AdRequest&) override {
    // Set before the event is raised, since a listener may run within Raise and ask IsLoaded or
    // call Show.
    isLoaded = house.HasAds();
    isLoaded ? Raise(AdEvent::Loaded) : Raise(AdEvent::FailedToLoad, "no ad to serve");
  }

  // The mode is asked again, so an ad that has loaded stops counting as loaded once the mode
  // becomes None.
  bool IsLoaded() const override { return (isLoaded || loadsItself) && house.HasAds(); }

  void Show() override {
    // A banner needs no Load and raises no event when shown. All banner units share the one place
    // in HouseAds.
    if (!format) {
      house.banner = position;
      return;
    }
    // Showing uses the ad up, so another Load is needed unless the unit loads itself.
    isLoaded = false;
    // Raised before Present, which may end the ad within the call: in Watch mode a rewarded unit
    // gives Opened, Rewarded, Closed, in that order.
    if (house.mode != HouseAds::Mode::Fail) Raise(AdEvent::Opened);
    // Holding `self` keeps the unit alive until the ad ends, even if the game releases it. This
    // needs a unit owned by a shared_ptr.
    house.Present(*format, [self = shared_from_this()](Outcome outcome) {
      if (outcome == Outcome::Failed) return self->Raise(AdEvent::FailedToShow, "the ad could not be shown");
      if (outcome == Outcome::Watched && self->format == Format::Rewarded) self->Raise(AdEvent::Rewarded);
      self->Raise(AdEvent::Closed);
    });
  }

  void Hide() override { house.banner.reset(); }
  // A banner already on screen stays where it is until the next Show.
  void SetPosition(BannerPosition newPosition) override { position = newPosition; }

 private:
  void Raise(AdEvent event, const std::string& message = {}) {
    // The report carries its own copy of the list, so a listener may subscribe while it runs. The
    // pointers are weak, so a subscription dropped before a queued report is made hears nothing.
    house.Report([hearers = listeners, event, message] {
      for (const auto& each : hearers) {
        if (const auto listener = each.lock()) (*listener)(event, message);
      }
    });
  }

  HouseAds& house;
  std::optional<Format> format;
  bool loadsItself;
  bool isLoaded = false;
  BannerPosition position = BannerPosition::Bottom;
  std::vector<std::weak_ptr<AdListener>> listeners;
};

struct HouseAdmob final : AdmobSdk {
  explicit HouseAdmob(HouseAds& house) : house(house) {}

  void Initialize(const std::string&) override {}
  std::shared_ptr<AdUnit> RewardedVideo() override { return rewarded; }
  std::shared_ptr<AdUnit> MakeInterstitial() override {
    return std::make_shared<HouseUnit>(house, Format::Interstitial);
  }
  std::shared_ptr<AdUnit> MakeBanner(BannerPosition position) override {
    const auto banner = std::make_shared<HouseUnit>(house, std::nullopt);
    banner->SetPosition(position);
    return banner;
  }
  void LoadNative(const AdRequest&, std::function<void(std::optional<NativeAd>, std::string)> onDone) override {
    const Image swatch({4, 4}, {143, 186, 92, 255});
    NativeAd ad{"House ad", "No network was asked.", "OK", swatch, swatch, {swatch}, [](int) { return true; }};
    // The mode is read at the time of the request, even when the answer is delivered later from
    // the other thread.
    const std::optional<NativeAd> served = house.HasAds() ? std::optional(std::move(ad)) : std::nullopt;
    house.Report([onDone = std::move(onDone), served] { onDone(served, served ? "" : "no ad to serve"); });
  }

  HouseAds& house;
  std::shared_ptr<AdUnit> rewarded = std::make_shared<HouseUnit>(house, Format::Rewarded);
};

struct HouseVantor final : VantorSdk {
  explicit HouseVantor(HouseAds& house) : house(house) {}

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return isInitialized; }
  void Initialize(const std::string&) override { isInitialized = true; }
  bool IsReady(const std::string&) const override { return isInitialized && house.HasAds(); }
  void Show(const std::string& placement, std::function<void(Result)> onResult) override {
    // These three placements count as interstitials and any other name as a rewarded video. Both
    // kinds report Finished, Skipped or Failed alike.
    const bool isInterstitial = placement == "video" || placement == "static_ad" || placement == "finishLevel";
    house.Present(isInterstitial ? Format::Interstitial : Format::Rewarded, [this, onResult](Outcome outcome) {
      const Result shown = outcome == Outcome::Watched ? Result::Finished : Result::Skipped;
      const Result result = outcome == Outcome::Failed ? Result::Failed : shown;
      if (onResult) house.Report([onResult, result] { onResult(result); });
    });
  }

  HouseAds& house;
  bool isInitialized = false;
};

struct HouseIronSource final : IronSourceSdk {
  explicit HouseIronSource(HouseAds& house)
      : rewarded(std::make_shared<HouseUnit>(house, Format::Rewarded, true)),
        interstitial(std::make_shared<HouseUnit>(house, Format::Interstitial)),
        banner(std::make_shared<HouseUnit>(house, std::nullopt)) {}

  void Init(const std::string&, const std::vector<std::string>&) override {}
  void ValidateIntegration() override {}
  void SetConsent(bool) override {}
  void OnApplicationPause(bool) override {}
  AdUnit& RewardedVideo() override { return *rewarded; }
  AdUnit& Interstitial() override { return *interstitial; }
  AdUnit& Banner() override { return *banner; }

  // Handed out as plain references but held by shared_ptr, because HouseUnit::Show calls
  // shared_from_this, which throws without such an owner.
  std::shared_ptr<AdUnit> rewarded, interstitial, banner;
};

}  // namespace

struct StandIns::Networks {
  explicit Networks(HouseAds& house) : admob(house), vantor(house), ironSource(house) {}

  HouseAdmob admob;
  HouseVantor vantor;
  HouseIronSource ironSource;
};

StandIns::StandIns(std::function<void(const std::string&)> log)
    : log(std::move(log)), networks(std::make_unique<Networks>(houseAds)) {}

// Defined here because unique_ptr can delete Networks only where the type is complete.
StandIns::~StandIns() = default;

PhoneServices StandIns::Services() {
  // The native ads, leaderboard, notifier and bridge are all this object. It inherits them
  // privately, so the conversions work only inside the class.
  return {networks->admob, networks->vantor, networks->ironSource, this, *this, *this, this};
}

// emplace_back returns the stored text, so the log shows the recorded call with a prefix that
// `calls` does not have.
void StandIns::Record(std::string call) { log("[Stand-in] " + calls.emplace_back(std::move(call))); }

void StandIns::ReportScore(std::int64_t score, const std::string&, std::function<void(bool)> onDone) {
  Record(fmt::format("ReportScore {}", score));
  // Answers before returning, on the calling thread; the score counts as accepted exactly when
  // isSignedIn is set.
  onDone(isSignedIn);
}

void StandIns::ScheduleRepeating(const Notification& notification) {
  notifications[notification.id] = notification;
  Record(fmt::format("ScheduleRepeating {} {}", notification.id, notification.title));
}

bool StandIns::SetActivity() {
  Record("SetActivity");
  return true;
}

void StandIns::LoadNativeAds(const std::string& unitId, int network, const std::string& unitName) {
  Record(fmt::format("LoadNativeAds '{}' {} {}", unitId, network, unitName));
}

bool StandIns::ShowNativeAds(const std::string& unitId, float x, float y, float scale, int network) {
  Record(fmt::format("ShowNativeAds '{}' {}", unitId, network));
  // The call is recorded in any mode, but the panel is placed only when there are ads to show.
  if (houseAds.HasAds()) houseAds.nativePanel = {x, y, scale};
  return houseAds.HasAds();
}

void StandIns::HideNativeAds() {
  Record("HideNativeAds");
  houseAds.nativePanel.reset();
}

}  // namespace platform
