#pragma once

#include "engine/prelude.h"

// The bases of the game's shared objects. They differ in where the one instance comes from and how long it lives.

// A plain object, made on first use and kept for the run.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static PerRun<T> instance;
    return *instance;
  }
};

// The T of the current scene; the last one to be created wins. Empty when the scene has none.
template <class T>
class InstanceManager : public Component {
 public:
  static Ref<T> Instance() {
    if (!*instance) *instance = FindFirst<T>();
    return *instance;
  }
  static void SetInstance(Ref<T> value) { *instance = value; }

  void Describe(Fields& fields) override { fields.Optional("useCommonSettings", useCommonSettings); }

  // Whether the manager's items follow its settings rather than their own.
  bool useCommonSettings = true;

 protected:
  void OnCreate() override { *instance = static_cast<T*>(this); }

 private:
  static inline PerRun<Ref<T>> instance;
};

// A T that a scene places and that then lasts for the run. A later copy destroys its own object at once.
template <class T>
class PersistentSceneSingleton : public Component {
 public:
  // Empty until a scene has held one.
  static Ref<T> Instance() {
    if (!*instance) *instance = FindFirst<T>();
    return *instance;
  }

 protected:
  // Takes the place of OnCreate, and runs only on the one that stays.
  virtual void Init() {}

 private:
  void OnCreate() final {
    if (*instance && instance->Get() != this) return Object().DestroyNow();
    *instance = static_cast<T*>(this);
    Object().KeepAcrossScenes();
    Init();
  }

  static inline PerRun<Ref<T>> instance;
};

// The same, but it makes itself when no scene has placed one.
template <class T>
class AutoPersistentSingleton : public PersistentSceneSingleton<T> {
 public:
  static Ref<T> Instance() {
    if (const Ref<T> found = PersistentSceneSingleton<T>::Instance()) return found;
    return SceneObject::Create(TypeName(typeid(T)))->template AddComponent<T>();
  }
};

// A T that lasts for the run: the one a scene placed, else a copy of the template "Singleton/" + its name, else a new
// object. Later copies remove themselves.
template <class T>
class SingletonBehaviour : public Component {
 public:
  // Empty only once the instance has gone with the application.
  static Ref<T> Instance() {
    if (shared->destroyedOnApplicationQuit) {
      Log::Warning("[Marlek_Singleton] {} instance is already destroyed.", TypeName(typeid(T)));
      return {};
    }
    if (!shared->instance) shared->instance = FindOrCreate();
    static_cast<SingletonBehaviour&>(*shared->instance).Register();
    return shared->instance;
  }
  static void SetInstance(Ref<T> value) { shared->instance = value; }

  // Destroys it so that the next read of Instance finds or makes another.
  void ForceDestroy() {
    isForcefullyDestroyed = true;
    Object().Destroy();
  }

 protected:
  // Takes the place of OnCreate, and runs only on the one that stays.
  virtual void Init() {}
  void OnDestroy() override {
    if (shared->instance.Get() == this && !isForcefullyDestroyed) shared->destroyedOnApplicationQuit = true;
  }

 private:
  struct Shared {
    Ref<T> instance;
    bool destroyedOnApplicationQuit = false;
  };

  static Ref<T> FindOrCreate() {
    const auto placed = FindAll<T>();
    for (std::size_t i = 1; i < placed.size(); ++i) placed[i]->Object().Destroy();
    if (!placed.empty()) return placed.front();

    const std::string name = TypeName(typeid(T));
    const Template original = Template::Named("Singleton/" + name);
    if (!original) return SceneObject::Create(name)->template AddComponent<T>();
    Log::Info("[Marlek_Singleton] {} is created from its template.", name);
    const Ref<SceneObject> copy = Instantiate(original);
    copy->name = name;
    return copy->GetComponent<T>();
  }

  void OnCreate() final { Register(); }
  void Register() {
    if (std::exchange(isInitialized, true)) return;
    if (shared->instance && shared->instance.Get() != this) {
      SetEnabled(false);
      return Object().Destroy();
    }
    shared->instance = static_cast<T*>(this);
    Object().KeepAcrossScenes();
    Init();
  }

  static inline PerRun<Shared> shared;
  bool isInitialized = false;
  bool isForcefullyDestroyed = false;
};
