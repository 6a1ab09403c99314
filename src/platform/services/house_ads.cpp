/*
 * Stages one full-screen ad at a time and delivers the networks' reports. In Manual mode Present
 * keeps the callback until End; in the other modes, or while an ad is showing, it calls it before
 * returning. Reports run within the call or, through Courier, on its thread.
 */
#include "platform/services/house_ads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

// One thread that makes the reports in the order they came.
class HouseAds::Courier {
 public:
  Courier() : worker([this] { Run(); }) {}
  ~Courier() {
    {
      const std::scoped_lock lock(mutex);
      isStopping = true;
    }
    wake.notify_one();
    worker.join();
  }

  void Send(std::function<void()> report) {
    {
      const std::scoped_lock lock(mutex);
      reports.push_back(std::move(report));
    }
    wake.notify_one();
  }

  void Settle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return reports.empty() && !isBusy; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return isStopping || !reports.empty(); });
      // Stopping alone does not end the loop: reports still queued are made first.
      if (reports.empty()) return;
      const auto report = std::move(reports.front());
      reports.pop_front();
      // Keeps Settle waiting while a report is out of the queue but unfinished. A report must
      // therefore not call Settle itself.
      isBusy = true;
      lock.unlock();
      report();
      lock.lock();
      isBusy = false;
      idle.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<std::function<void()>> reports;
  bool isBusy = false;
  bool isStopping = false;
  // Declared last, so the thread starts after the members that Run uses.
  std::thread worker;
};

HouseAds::HouseAds() = default;

HouseAds::~HouseAds() = default;

void HouseAds::Present(Format format, std::function<void(Outcome)> onAdEnd) {
  if (showing || mode == Mode::Fail || mode == Mode::None) return onAdEnd(Outcome::Failed);
  if (mode != Mode::Manual) return onAdEnd(mode == Mode::Watch ? Outcome::Watched : Outcome::Skipped);
  showing = format;
  onEnd = std::move(onAdEnd);
}

void HouseAds::End(Outcome outcome) {
  // Both members are cleared before the callback runs, so it may present the next ad. With nothing
  // showing, this does nothing.
  if (std::exchange(showing, std::nullopt)) std::exchange(onEnd, {})(outcome);
}

void HouseAds::Report(std::function<void()> report) {
  if (!reportsFromAnotherThread) return report();
  if (!courier) courier = std::make_unique<Courier>();
  courier->Send(std::move(report));
}

void HouseAds::Settle() {
  if (courier) courier->Settle();
}

}  // namespace platform
