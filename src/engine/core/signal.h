#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

// A callback that knows its owner: `{this, &Hud::OnGold}` or `{this, [this] { ... }}`. Calling it does nothing when it
// is empty or when the owner is a component that has been destroyed, so it is safe to hand to another object. A bare
// lambda has no owner, and must capture only values and Refs.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class F>
    requires(!std::is_same_v<F, Delegate> && std::is_invocable_v<F&, Args...>)
  Delegate(F callable) : function(std::move(callable)) {}

  template <class Owner, class F>
  Delegate(Owner* owner, F callable) : owner(IdentityOf(owner)) {
    if constexpr (std::is_polymorphic_v<Owner>) {
      if (const auto* referent = dynamic_cast<const Referent*>(owner)) ownerKey = referent->HandleKey();
    }
    if constexpr (std::is_member_function_pointer_v<F>) {
      static_assert(sizeof callable <= sizeof method);
      std::memcpy(method.data(), &callable, sizeof callable);
      function = [owner, callable](Args... args) { (owner->*callable)(args...); };
    } else {
      function = std::move(callable);
    }
  }

  explicit operator bool() const { return function && (!ownerKey || ownerKey->IsLive()); }

  // Runs a copy, so the callback may replace or clear the delegate that holds it.
  void operator()(Args... args) const {
    if (*this) std::function<void(Args...)>{function}(args...);
  }

  // Whether both name the same method of the same owner. Lambdas are never the same.
  bool IsSame(const Delegate& other) const {
    return method != Method{} && method == other.method && owner == other.owner && ownerKey == other.ownerKey;
  }

  template <class Owner>
  bool IsOwnedBy(const Owner* candidate) const {
    return owner == IdentityOf(candidate);
  }

 private:
  using Method = std::array<std::byte, 2 * sizeof(void*)>;

  template <class Owner>
  static const void* IdentityOf(const Owner* owner) {
    if constexpr (std::is_polymorphic_v<Owner>) return dynamic_cast<const void*>(owner);
    return owner;
  }

  std::function<void(Args...)> function;
  const void* owner = nullptr;
  std::optional<Referent::Serial> ownerKey;
  Method method{};
};

// A list of delegates, called in the order they were added. A raise walks a snapshot, so handlers may change the list.
// An exception ends the raise and reaches the raiser.
template <class... Args>
class Signal {
 public:
  using Handler = Delegate<Args...>;

  void Add(Handler handler) {
    List next = Without([](const Handler&) { return false; });
    next.push_back(std::move(handler));
    Store(std::move(next));
  }
  template <class Owner, class F>
  void Add(Owner* owner, F callable) {
    Add(Handler(owner, std::move(callable)));
  }

  void Remove(const Handler& handler) {
    Store(Without([&](const Handler& each) { return each.IsSame(handler); }));
  }
  template <class Owner, class F>
  void Remove(Owner* owner, F method) {
    Remove(Handler(owner, method));
  }
  template <class Owner>
  void RemoveAllOf(const Owner* owner) {
    Store(Without([&](const Handler& each) { return each.IsOwnedBy(owner); }));
  }
  void Clear() { handlers.reset(); }

  bool Contains(const Handler& handler) const {
    return handlers &&
           std::any_of(handlers->begin(), handlers->end(), [&](const Handler& each) { return each.IsSame(handler); });
  }
  bool IsEmpty() const { return !handlers || handlers->empty(); }

  void operator()(Args... args) const {
    if (const auto snapshot = handlers) {
      for (const Handler& handler : *snapshot) handler(args...);
    }
  }

 private:
  using List = std::vector<Handler>;

  // Handlers whose owner is gone drop out at every change.
  List Without(const std::function<bool(const Handler&)>& unwanted) const {
    List kept;
    if (!handlers) return kept;
    for (const Handler& each : *handlers) {
      if (each && !unwanted(each)) kept.push_back(each);
    }
    return kept;
  }
  void Store(List list) { handlers = std::make_shared<const List>(std::move(list)); }

  std::shared_ptr<const List> handlers;
};
