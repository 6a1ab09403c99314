/*
 * Produces repeatable numbers from a 64-bit state, in two independent streams.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

std::uint64_t RandomStream::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// The top 24 bits fit a float exactly, and dividing by their largest value makes both 0 and 1
// possible.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

int RandomStream::Range(int min, int top) {
  if (top <= min) return min;
  // Widened because the span can exceed an int: -2000000000 to 2000000000 holds 4000000000 values.
  const auto count = static_cast<std::uint64_t>(std::int64_t{top} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

namespace Random {
namespace {
PerRun<RandomStream> rules;
PerRun<RandomStream> looks;
}  // namespace

void Seed(std::uint64_t seed) {
  *rules = RandomStream(seed);
  *looks = RandomStream(~seed);
}

RandomStream& Rules() { return *rules; }
RandomStream& Looks() { return *looks; }

}  // namespace Random
