#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

class Component;
class SceneObject;

// One concrete class of component: its name in content, how to make one, and what it declares.
struct ComponentType {
  template <class T>
  static const ComponentType& Of() {
    static const ComponentType& type =
        Add(typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    return type;
  }
  // Null for a class that was never registered.
  static const ComponentType* Named(std::string_view name);

  std::string name;
  std::size_t index;
  std::unique_ptr<Component> (*make)();
  Fields fields;

 private:
  static const ComponentType& Add(const std::type_info& type, std::unique_ptr<Component> (*make)());
};

// Lets content name these classes.
template <class... Components>
void RegisterComponents() {
  (ComponentType::Of<Components>(), ...);
}

// A piece of behaviour or data on a scene object. Constructors only set defaults; set-up belongs in the hooks, whose
// order docs/architecture.md gives.
class Component : public Referent {
 public:
  // Declares fields and methods; see Fields. An override calls its base first.
  virtual void Describe(Fields&) {}
  // Runs once on the prototype, when the whole template has been read. Throws std::invalid_argument to refuse it.
  virtual void Validate() {}

  SceneObject& Object() const { return *object; }
  const ComponentType& Type() const { return *type; }
  // Its class and its object's path, for messages.
  std::string Description() const;

  // Shortcuts for the same calls on Object(); defined in scene_object.h.
  template <class T>
  Ref<T> GetComponent() const;
  Vec2 Position() const;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enable);
  // Enabled, on an object that is active in the hierarchy.
  bool IsRunning() const { return running; }

  // Runs the routine up to its first wait. It ends for good when the object is deactivated, and is not started on an
  // inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }

  // Calls a declared method after some scaled time, even if the object has been deactivated meanwhile.
  void CallLater(std::string_view method, float seconds);
  // With no name, cancels them all.
  void CancelCalls(std::string_view method = {});

  // This component as a T (a class or an interface), or null. Unlike dynamic_cast it costs one look-up.
  template <class T>
  T* CastTo() {
    struct Cast {
      bool isKnown = false;
      bool succeeds = false;
      std::ptrdiff_t offset = 0;
    };
    static std::vector<Cast> casts;
    auto* self = reinterpret_cast<std::byte*>(this);
    if (casts.size() <= type->index) casts.resize(type->index + 1);
    Cast& cast = casts[type->index];
    if (!cast.isKnown) {
      auto* target = reinterpret_cast<std::byte*>(dynamic_cast<T*>(this));
      cast = {true, target != nullptr, target ? target - self : 0};
    }
    return cast.succeeds ? reinterpret_cast<T*>(self + cast.offset) : nullptr;
  }

 protected:
  // Once, when the object first becomes active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update and after every OnCreate of the scene.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only after an OnCreate. Handles to the object are still live.
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class World;
  friend class Scheduler;

  // Every frame, also at time scale 0. Private so that no override calls it: this one drops out of the update list.
  virtual void Update() { updates = false; }
  // Once for every Time::kStep of scaled time.
  virtual void FixedUpdate() { fixedUpdates = false; }
  // The object or an ancestor has moved or changed layer. Told once, until the placement is next read, and only after
  // SceneObject::WatchMoves.
  virtual void OnMoved() {}

  // Brings the hooks in line with the object's activity and `enabled`.
  void SyncHooks();
  void RunHook(void (Component::*hook)());

  SceneObject* object = nullptr;
  const ComponentType* type = nullptr;
  std::size_t indexSlot = 0;
  unsigned routineEpoch = 0;
  unsigned enableEpoch = 0;
  bool enabled = true;
  bool running = false;
  bool created = false;
  bool started = false;
  bool updates = true;
  bool fixedUpdates = true;
  std::map<long, const Fields::Callable*> pendingCalls;
};
