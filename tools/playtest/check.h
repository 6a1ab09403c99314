#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "playtest/driver.h"

namespace playtest {

// Reads every template, level and scene of the running application, and those written inside them. Gives the sound
// ones that are not abstract, and adds what is wrong with the others to `errors`.
std::vector<Template> LoadAllTemplates(std::set<std::string>& errors);

// Throws a Failure that lists every error in the content. With none, prints the art and sounds that it never names.
void CheckContent(const Options& options);

}  // namespace playtest
