#pragma once

#include <functional>
#include <string>

#include "playtest/driver.h"

namespace playtest {

struct Verdict {
  bool holds = false;
  // What was there instead, for the message of a failure. May be empty.
  std::string seen;
};

using Condition = std::function<Verdict()>;

// One of the conditions of docs/playtest.md, such as `not screen PauseMenu`. It must not outlive the driver.
Condition ReadCondition(Driver& driver, Words& words);

// Whether such a condition holds now.
bool Holds(Driver& driver, Words condition);

}  // namespace playtest
