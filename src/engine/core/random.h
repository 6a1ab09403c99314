#pragma once

#include <cstdint>
#include <utility>

// A small seeded generator that gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

  // From 0 to 1.
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // The top is excluded; an empty range gives `min`.
  int Range(int min, int top);

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

// The game's one source of chance.
namespace Random {

void Seed(std::uint64_t seed);
RandomStream& Rules();
// For particles and the like, so that retouching an effect never changes how a seeded game plays.
RandomStream& Looks();

inline float Value() { return Rules().Value(); }
inline float Range(float min, float max) { return Rules().Range(min, max); }
inline int Range(int min, int top) { return Rules().Range(min, top); }

// Throws on an empty list.
template <class List>
auto& Pick(List& list) {
  return list.at(Range(0, static_cast<int>(list.size())));
}

template <class List>
void Shuffle(List& list) {
  for (int count = static_cast<int>(list.size()); count > 1; --count) std::swap(list[Range(0, count)], list[count - 1]);
}

}  // namespace Random
