#pragma once

#include <string_view>

namespace platform {

// Whether the address is one that the game may hand to the desktop: http, https, market or mailto, in printable ASCII
// with no spaces.
bool IsOpenableAddress(std::string_view address);

// Asks the desktop to open the address, never through a shell and without waiting. False if the address is refused or
// nothing could be started.
bool OpenAddress(std::string_view address);

}  // namespace platform
