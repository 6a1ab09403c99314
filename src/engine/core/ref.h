#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

// A class's name as content and scripts write it: "PauseMenu", "minigame.SoundManager".
std::string TypeName(const std::type_info& type);

// The base of everything a Ref can point at: scene objects and components.
class Referent {
 public:
  // A slot's generation moves on when its referent is destroyed, which empties every Ref to it.
  struct Serial {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsLive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Serial&) const = default;
  };

  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;
  virtual ~Referent();

  // Unique in the run, rising with age, and above 6, so that it can double as a sound channel.
  int Id() const { return id; }
  Serial HandleKey() const { return key; }

 protected:
  Referent();
  void EmptyHandles();

 private:
  static inline std::vector<std::uint32_t> generations;
  static inline std::vector<std::uint32_t> freeSlots;

  Serial key;
  int id;
};

[[noreturn]] void ThrowEmptyRef();

// A handle to a scene object or component (or to an interface that a component implements). It reads as empty once
// the target is destroyed, and using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target) {
    if (!target) return;
    if constexpr (std::derived_from<T, Referent>) {
      key = target->HandleKey();
    } else {
      key = dynamic_cast<const Referent&>(*target).HandleKey();
    }
  }
  Ref(T& target) : Ref(&target) {}
  Ref(T* target, Referent::Serial key) : target(target), key(key) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : target(other.Get()), key(other.HandleKey()) {}

  // Null when empty. Never keep the pointer past the current call.
  T* Get() const { return key.IsLive() ? target : nullptr; }
  explicit operator bool() const { return key.IsLive(); }
  T& operator*() const {
    if (!key.IsLive()) ThrowEmptyRef();
    return *target;
  }
  T* operator->() const { return &**this; }

  // Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    U* cast = dynamic_cast<U*>(Get());
    return cast ? Ref<U>(cast, key) : Ref<U>();
  }

  Referent::Serial HandleKey() const { return key; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target = nullptr;
  Referent::Serial key;
};
