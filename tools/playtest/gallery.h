#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "playtest/driver.h"

namespace playtest {

// Runs every script in `scripts` with its shots going to the options' folder, and adds each failure to `errors`. A
// script sets up the save it needs, so each run starts on an empty save of its own. Under the options' save directory
// those are kept until the next gallery, in folders named for the script and the size.
void RunGalleryScripts(const Options& options, const std::filesystem::path& scripts, std::set<std::string>& errors);

// Runs every script in `scripts` with its shots going to `folder`, and adds a sheet of each figure's clips. It draws
// all it can before it throws a Failure for what it could not.
void MakeGallery(Options options, const std::filesystem::path& scripts, const std::filesystem::path& folder);

}  // namespace playtest
