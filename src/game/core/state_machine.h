#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

// One state of a machine: an id and what to do on entering it, on each frame in it and on leaving it.
class BaseState {
 public:
  explicit BaseState(std::string id = {}) : id(std::move(id)) {}
  BaseState(const BaseState&) = delete;

  void EnterState() const { OnEnterState(); }
  void RunState() const { OnDuringState(); }
  void ExitState() const { OnExitState(); }
  void FreeState() { OnEnterState = OnDuringState = OnExitState = nullptr; }

  std::string id;
  Delegate<> OnEnterState;
  Delegate<> OnDuringState;
  Delegate<> OnExitState;
};

// A state that names another within it.
class NestedState : public BaseState {
 public:
  using BaseState::BaseState;

  NestedState* SubState = nullptr;
};

// A component that is in one state at a time. The states are its members, and it sets them up in InitStates:
//
//   BaseState spawningState{"spawning_state"};
//
//   void ZombieWave::InitStates() {
//     RegisterState(spawningState, &ZombieWave::EnterSpawning, &ZombieWave::Spawn);
//     RegisterState(checkingState, nullptr, [this] { ... });
//     SwitchState(spawningState);
//   }
//
// Scripts read the current id as `state`.
class AbstractFSMBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  // Exits the current state and enters this one, unless they are the same. A callback may switch again.
  void SwitchState(BaseState& state);
  bool IsInState(const BaseState& state) const { return currentState == &state; }
  // Null until the first switch.
  BaseState* CurrentState() const { return currentState; }
  const std::string& StateId() const { return stateId; }

 protected:
  // Once, from OnStart.
  virtual void InitStates() {}

  // A state whose id is registered already is ignored.
  void RegisterState(BaseState& state);
  // Also sets its callbacks, each a method of this component, a lambda or nullptr.
  template <class Enter, class During = std::nullptr_t, class Exit = std::nullptr_t>
  void RegisterState(BaseState& state, Enter enter, During during = nullptr, Exit exit = nullptr) {
    state.OnEnterState = Bind(enter);
    state.OnDuringState = Bind(during);
    state.OnExitState = Bind(exit);
    RegisterState(state);
  }
  // Clears the callbacks of every registered state.
  void DestroyStates();

  void OnStart() override { InitStates(); }
  void Update() override;
  void OnDestroy() override { DestroyStates(); }

 private:
  template <class Class>
  Delegate<> Bind(void (Class::*method)()) {
    return {static_cast<Class*>(this), method};
  }
  static Delegate<> Bind(Delegate<> callback) { return callback; }

  BaseState* currentState = nullptr;
  std::string stateId;
  std::vector<BaseState*> states;
};
