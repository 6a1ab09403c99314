#pragma once

#include <functional>

#include "bake/system.h"

namespace bake {

// Finished work, one folder an entry, named by the hash of all that went into it. An entry appears
// whole or not at all and never changes, so any number of threads and processes can share a cache.
class Cache {
 public:
  explicit Cache(fs::path root) : root(std::move(root)) {}

  // The entry for these inputs. If it is new, `make` fills an empty folder that then becomes the entry.
  fs::path Get(std::string_view inputs, const std::function<void(const fs::path&)>& make) const;

 private:
  fs::path root;
};

}  // namespace bake
