/*
 * Returns the VERSION text that the build supplies as a macro.
 */
#include "platform/build_info.h"

namespace platform {

std::string_view Version() { return VERSION; }

}  // namespace platform
