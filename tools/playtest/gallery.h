#pragma once

#include <filesystem>

#include "playtest/driver.h"

namespace playtest {

// Runs every script in `scripts` with its shots going to `folder`, and adds a sheet of each figure's clips. It draws
// all it can before it throws a Failure for what it could not.
void MakeGallery(Options options, const std::filesystem::path& scripts, const std::filesystem::path& folder);

}  // namespace playtest
