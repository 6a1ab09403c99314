/*
 * Records per-run values as they are made, and resets them in reverse.
 */
#include "engine/core/per_run.h"

#include <vector>

namespace {
std::vector<PerRunBase*> inUse;
}

void PerRunBase::Enlist() { inUse.push_back(this); }

void PerRunBase::ResetAll() {
  while (!inUse.empty()) {
    PerRunBase* newest = inUse.back();
    // Removed before its Reset, so a value made during that call is enlisted and reset too.
    inUse.pop_back();
    newest->Reset();
  }
}
