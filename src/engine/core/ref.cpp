/*
 * Gives each Referent an id and a slot with a generation. Retiring an object raises its slot's
 * generation, so keys made for it no longer match when the slot is reused.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/core/per_run.h"

namespace {

struct Ids {
  int next = 7;
};
PerRun<Ids> ids;

}  // namespace

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free. "ui::Button" becomes "ui.Button"; a name that
  // cannot be demangled is used raw.
  const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          &std::free);
  std::string name = plain ? plain.get() : type.name();
  const std::string unnamed = "(anonymous namespace)::";
  if (name.starts_with(unnamed)) name.erase(0, unnamed.size());
  for (auto at = name.find("::"); at != std::string::npos; at = name.find("::")) name.replace(at, 2, ".");
  return name;
}

Referent::Referent() : id(ids->next++) {
  // A new slot is added only when none is free to reuse.
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(1);
  }
  key = {freeSlots.back(), generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Referent::~Referent() { EmptyHandles(); }

void Referent::EmptyHandles() {
  // Without this, a second call, such as the destructor's after an earlier one, would free the
  // slot twice and let two objects share it.
  if (!key.IsLive()) return;
  ++generations[key.slot];
  freeSlots.push_back(key.slot);
}

void ThrowEmptyRef() { throw std::logic_error("an empty handle was used"); }
