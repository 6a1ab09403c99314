// Turns the sources in a content folder into the sprites, sounds and fonts that the game loads.
// docs/art.md and docs/sound.md describe the sources, and docs/baking.md the results.

#include <cstdlib>
#include <thread>

#include "bake/bakery.h"

int main(int argc, char** argv) try {
  std::vector<bake::fs::path> folders;
  unsigned threads = std::thread::hardware_concurrency();
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--jobs" && i + 1 < argc) {
      threads = static_cast<unsigned>(std::max(std::atoi(argv[++i]), 1));
    } else {
      folders.push_back(bake::fs::absolute(argv[i]));
    }
  }
  if (folders.size() != 2) {
    fmt::print(stderr, "usage: bake CONTENT_DIR OUT_DIR [--jobs N]\n");
    return 2;
  }

  const char* sharedCache = std::getenv("BAKE_CACHE");
  const auto cache = sharedCache && *sharedCache ? bake::fs::absolute(sharedCache) : folders[1] / "cache";
  bake::Bakery bakery(folders[0], folders[1], cache, threads);
  const auto failures = bake::BakeEverything(bakery);
  for (const std::string& failure : failures) fmt::print(stderr, "error: {}\n", failure);
  return failures.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
