/*
 * Checks an address by its scheme and characters, then passes it to xdg-open as one argument of a
 * new process. A detached thread waits for that process, so that it does not linger as a zombie.
 */
#include "platform/open_address.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>

#include "platform/http.h"

namespace platform {

bool IsOpenableAddress(std::string_view address) {
  return (IsWebAddress(address) || address.starts_with("market://") || address.starts_with("mailto:")) &&
         std::ranges::all_of(address, [](char c) { return c > ' ' && c <= '~'; });
}

bool OpenAddress(std::string_view address) {
  if (!IsOpenableAddress(address)) return false;
  std::string program = "xdg-open";
  std::string argument(address);
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  // The opener may last as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  // True means that the opener started, not that it managed to open the address.
  return true;
}

}  // namespace platform
