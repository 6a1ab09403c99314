#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/services/ad_sdks.h"

namespace platform {

// The one stage on which every stand-in ad network shows its ads. It holds what should be on screen; the game draws it
// and says how it ended. Nothing goes over the network.
class HouseAds {
 public:
  // How full-screen ads go. A scripted player chooses; otherwise the person playing does.
  enum class Mode { Manual, Watch, Skip, Fail, None };
  enum class Format { Rewarded, Interstitial };
  enum class Outcome { Watched, Skipped, Failed };
  struct Panel {
    float x, y, scale;
  };

  HouseAds();
  ~HouseAds();

  bool HasAds() const { return mode != Mode::None; }
  // A second ad while one is showing fails.
  void Present(Format format, std::function<void(Outcome)> onEnd);
  std::optional<Format> FullScreen() const { return showing; }
  void End(Outcome outcome);

  Mode mode = Mode::Manual;
  // Raises the networks' events on a thread of their own, as real kits do, while the game runs on.
  bool reportsFromAnotherThread = false;
  std::optional<BannerPosition> banner;
  std::optional<Panel> nativePanel;

  // Makes the report now, or hands it to the networks' thread. A report owns what it needs.
  void Report(std::function<void()> report);
  // Waits until the networks' thread has made every report handed to it.
  void Settle();

 private:
  class Courier;

  std::optional<Format> showing;
  std::function<void(Outcome)> onEnd;
  std::unique_ptr<Courier> courier;
};

}  // namespace platform
