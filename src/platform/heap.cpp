#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
// Only address space until it is used. The heap grows into it, and memory it frees stays for the next scene.
constexpr int kReserve = 256 << 20;

}  // namespace

void PreferLargePages() {
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (mallopt(M_TOP_PAD, kReserve) != 1 || mallopt(M_TRIM_THRESHOLD, 2 * kReserve) != 1) return;
  // Whatever makes the heap grow next takes the whole reserve with it.
  constexpr std::size_t kBite = 64 << 10;
  std::vector<void*> bites;
  while (reinterpret_cast<std::uintptr_t>(sbrk(0)) == start && bites.size() < 64) bites.push_back(std::malloc(kBite));
  for (void* bite : bites) std::free(bite);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t from = (start + kLargePage - 1) & ~(kLargePage - 1);
  // Advice only: where the system has no large pages, the heap works as before.
  if (end > from) madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
}

}  // namespace platform
