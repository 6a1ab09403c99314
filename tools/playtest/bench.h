#pragma once

#include "playtest/driver.h"

namespace playtest {

struct BenchOptions {
  // The stage and level to draw. docs/performance.md says why this one is the busiest.
  std::pair<int, int> level{6, 16};
};

// Times the steps of a great crowd and the frames of a real level, and prints the figures. The last line is JSON.
void Bench(const Options& options, const BenchOptions& bench);

}  // namespace playtest
