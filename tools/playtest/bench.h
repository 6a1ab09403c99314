#pragma once

#include "playtest/driver.h"

namespace playtest {

// Times the frames of the busiest level and the steps of a great crowd, and prints the figures. The last line is JSON.
void Bench(const Options& options);

// Its two halves, for a profiler. The level is played to its end by the reference player with everything bought.
void BenchLevel(const Options& options, int stage, int level);
// Gives the median step, in milliseconds, of so many times the usual crowd.
double BenchCrowd(const Options& options, int times);

}  // namespace playtest
