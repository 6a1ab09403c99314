#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "bake/cache.h"

namespace bake {

// One run of the bake: does jobs in parallel, collects their failures, and keeps the output folder
// holding exactly what this run published.
class Bakery {
 public:
  Bakery(fs::path content, fs::path output, fs::path cacheFolder, unsigned threads);

  // Queues work. If it throws, the failure is recorded against `source` and the other jobs go on.
  void Queue(std::string source, std::function<void()> work);
  void RunQueued();

  // Puts a file that never changes, such as one in the cache, at `name` in the output folder.
  void Publish(const std::string& name, const fs::path& original);
  void PublishText(const std::string& name, const std::string& text);

  // Removes what earlier runs published and this one did not, and returns the failures.
  std::vector<std::string> Finish();

  const fs::path content;
  const Cache cache;

 private:
  struct Job {
    std::string source;
    std::function<void()> work;
  };
  // Where each output was copied from.
  using Manifest = std::map<std::string, std::string>;

  fs::path output;
  unsigned threads;
  std::vector<Job> jobs;
  Manifest previous;

  std::mutex mutex;
  Manifest published;
  std::vector<std::string> failures;
};

// Bakes all of a content folder and returns the failures, each of which starts with its source's name.
std::vector<std::string> BakeEverything(Bakery& bakery);

}  // namespace bake
