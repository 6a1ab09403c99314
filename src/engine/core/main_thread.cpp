/*
 * Collects actions under a lock and runs them on the thread that calls RunPosted.
 */
#include "engine/core/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace MainThread {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> Take() {
  const std::scoped_lock lock(mutex);
  return std::exchange(posted, {});
}

}  // namespace

void Post(std::function<void()> action) {
  const std::scoped_lock lock(mutex);
  posted.push_back(std::move(action));
}

void RunPosted() {
  // The lock is released before the actions run, so one may call Post without deadlock; what it
  // posts waits for the next RunPosted.
  for (const auto& action : Take()) Guarded("a posted action", action);
}

void DropPosted() { Take(); }

}  // namespace MainThread
