// Any bytes as prefs.json: they are refused, or what is read survives being saved and read again.

#include <cstdlib>

#include "platform/preference_values.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  const auto read = platform::ParsePreferences({bytes, size});
  if (!read) return 0;
  const auto again = platform::ParsePreferences(platform::FormatPreferences(read->values));
  if (!again || again->unusableEntries != 0 || again->values != read->values) std::abort();
  return 0;
}
