#pragma once

#include <cstddef>

// Asks the processor for an object that a walk will reach soon. Null is harmless.
template <class T>
void Prefetch(const T* object) {
  constexpr std::size_t kCacheLine = 64;
  if (!object) return;
  for (std::size_t offset = 0; offset < sizeof(T); offset += kCacheLine) {
    __builtin_prefetch(reinterpret_cast<const std::byte*>(object) + offset);
  }
}
