#include "platform/services/house_ads.h"

#include <thread>
#include <utility>

namespace platform {

void HouseAds::Present(Format format, std::function<void(Outcome)> onAdEnd) {
  if (showing || mode == Mode::Fail || mode == Mode::None) return onAdEnd(Outcome::Failed);
  if (mode != Mode::Manual) return onAdEnd(mode == Mode::Watch ? Outcome::Watched : Outcome::Skipped);
  showing = format;
  onEnd = std::move(onAdEnd);
}

void HouseAds::End(Outcome outcome) {
  if (std::exchange(showing, std::nullopt)) std::exchange(onEnd, {})(outcome);
}

void HouseAds::Report(const std::function<void()>& report) const {
  reportsFromAnotherThread ? std::thread(report).join() : report();
}

}  // namespace platform
