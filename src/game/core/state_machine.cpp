/*
 * Runs the state a component is in and calls its exit and enter callbacks on a switch.
 */
#include "game/core/state_machine.h"

void AbstractFSMBehaviour::Describe(Fields& fields) { fields.State("state", stateId); }

void AbstractFSMBehaviour::SwitchState(BaseState& state) {
  if (IsInState(state)) return;
  if (currentState) currentState->ExitState();
  // Set before EnterState, so a callback that switches again exits this state and not the previous
  // one.
  currentState = &state;
  stateId = state.id;
  state.EnterState();
}

void AbstractFSMBehaviour::RegisterState(BaseState& state) {
  const auto hasSameId = [&](const BaseState* other) { return other->id == state.id; };
  if (std::ranges::none_of(states, hasSameId)) states.push_back(&state);
}

void AbstractFSMBehaviour::DestroyStates() {
  for (BaseState* state : states) state->FreeState();
}

void AbstractFSMBehaviour::Update() {
  if (currentState) currentState->RunState();
}
