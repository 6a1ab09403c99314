/*
 * Runs queued jobs on threads and keeps the output folder in step with a manifest of where outputs
 * came from. The constructor reads the last manifest, Publish copies what has changed and records
 * it, and Finish deletes what was not published again and writes the new manifest. Finish must
 * therefore come after all publishing; earlier outputs that a failed job did not publish again are
 * removed too.
 */
#include "bake/bakery.h"

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "bake/art.h"
#include "bake/sounds.h"

namespace bake {
namespace {

constexpr const char* kManifest = "manifest.json";

}  // namespace

Bakery::Bakery(fs::path contentFolder, fs::path outputFolder, fs::path cacheFolder, unsigned threadCount)
    : content(std::move(contentFolder)),
      cache(std::move(cacheFolder)),
      output(std::move(outputFolder)),
      threads(std::max(threadCount, 1u)) {
  if (!fs::is_directory(content)) Fail("{} is not a folder", content.string());
  if (!fs::exists(output / kManifest)) return;
  previous = nlohmann::json::parse(ReadFile(output / kManifest)).get<Manifest>();

  // Should this run be interrupted, the next must know the outputs without trusting them.
  Manifest untrusted = previous;
  for (auto& entry : untrusted) entry.second.clear();
  WriteFile(output / kManifest, nlohmann::json(untrusted).dump());
}

void Bakery::Queue(std::string source, std::function<void()> work) {
  jobs.push_back({std::move(source), std::move(work)});
}

void Bakery::RunQueued() {
  std::atomic<size_t> next = 0;
  const auto serve = [&] {
    // next++ hands each index to one worker. Jobs must not queue more work, since the vector is
    // read here without a lock.
    for (size_t index = next++; index < jobs.size(); index = next++) {
      // An exception that left a thread's function would end the whole program.
      try {
        jobs[index].work();
      } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        failures.push_back(fmt::format("{}: {}", jobs[index].source, error.what()));
      }
    }
  };
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < threads; ++i) workers.emplace_back(serve);
  // Destroying a jthread joins it, so all work is done before the jobs are cleared.
  workers.clear();
  jobs.clear();
}

void Bakery::Publish(const std::string& name, const fs::path& original) {
  const auto before = previous.find(name);
  // An unchanged path means unchanged bytes, so the copy is skipped if the output is still there.
  // `previous` needs no lock, as nothing writes to it after the constructor.
  if (before == previous.end() || before->second != original || !fs::exists(output / name)) {
    WriteFile(output / name, ReadFile(original));
  }
  const std::scoped_lock lock(mutex);
  published[name] = original;
}

void Bakery::PublishText(const std::string& name, const std::string& text) {
  if (!fs::exists(output / name) || ReadFile(output / name) != text) WriteFile(output / name, text);
}

std::vector<std::string> Bakery::Finish() {
  for (const auto& entry : previous) {
    if (!published.contains(entry.first)) fs::remove(output / entry.first);
  }
  // Written after the removals, so a run interrupted during them still leaves the old names
  // listed.
  WriteFile(output / kManifest, nlohmann::json(published).dump());
  std::sort(failures.begin(), failures.end());
  return failures;
}

std::vector<std::string> BakeEverything(Bakery& bakery) {
  BakeArt(bakery);
  BakeSounds(bakery);
  bakery.Publish("fonts/text.otf", BAKE_TEXT_FONT);
  bakery.Publish("fonts/banner.otf", BAKE_BANNER_FONT);
  return bakery.Finish();
}

}  // namespace bake
