#include "bake/cache.h"

#include <glib.h>

namespace bake {

fs::path Cache::Get(std::string_view inputs, const std::function<void(const fs::path&)>& make) const {
  g_autofree char* hash = g_compute_checksum_for_string(G_CHECKSUM_SHA1, inputs.data(), std::ssize(inputs));
  const fs::path entry = root / hash;
  if (fs::exists(entry)) return entry;

  const TemporaryFolder draft(root);
  make(draft.Path());
  std::error_code error;
  fs::rename(draft.Path(), entry, error);
  // Losing a race to another bake is harmless: it made the same files.
  if (!fs::exists(entry)) Fail("cannot write {}: {}", entry.string(), error.message());
  return entry;
}

}  // namespace bake
