/*
 * Runs a state machine on layer 0 of its ClipPlayer, where a state is the name of the clip being
 * played. Parameters set by game code are tested against the set's transitions before each step,
 * and the end of a clip leads on to its "next" or to a transition without a condition. Play,
 * Restart and both kinds of transition come together in Enter, which keeps the state's name and
 * the layer in step.
 */
#include "engine/animation/animator.h"

void Animator::Describe(Fields& fields) {
  ClipPlayer::Describe(fields);
  fields.Optional("initialState", initialState);
  fields.State("state", state);
}

void Animator::Enter(const Clip* clip, float progress) {
  // Set before Start, because showing the first frame can activate objects whose hooks may ask for
  // the state.
  state = clip ? clip->name : "";
  Start(0, clip, clip && clip->loop, progress);
}

void Animator::Play(std::string_view name) {
  if (name != state || !Playing(0) || (!Playing(0)->loop && Progress(0) >= 1)) Restart(name);
}

void Animator::Restart(std::string_view name, float progress) { Enter(&ClipNamed(name), progress); }

void Animator::Reset() {
  parameters.clear();
  // Leaves the state empty, which OnEnable needs in order to pick the initial clip.
  Enter(nullptr);
  if (IsRunning()) OnEnable();
}

float Animator::Number(const std::string& name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second.value;
}

// A neighbour's hook may have chosen a state before this one runs.
void Animator::OnEnable() {
  if (!state.empty() || !clips) return;
  Enter(initialState.empty() ? clips.Find(clips->defaultClip) : &ClipNamed(initialState));
}

// Disabling only the component holds the pose instead.
void Animator::OnDisable() {
  if (!Object().IsActiveInHierarchy()) Reset();
}

void Animator::ChooseClips() {
  for (const AnimationSet::Transition& transition : clips->transitions) {
    if (transition.parameter.empty() || (!transition.from.empty() && transition.from != state)) continue;
    // Skips a transition whose condition does not hold. For "speed > 0.5" at 0.7 it compares true
    // with false and goes on; for "not grounded" at 0 it compares false with true and goes on too.
    if ((Number(transition.parameter) > transition.threshold) == transition.isNegated) continue;
    const bool isTriggered = !transition.isNegated && parameters[transition.parameter].isTrigger;
    if (isTriggered) ResetTrigger(transition.parameter);
    // A flag that stays true must not restart its state every frame.
    if (isTriggered || transition.to != state) return Restart(transition.to);
    // The first transition that fits settles the step, even if it leads to the current state;
    // later ones are not tried.
    return;
  }
}

void Animator::OnClipEnd(std::size_t) {
  // This comes after each turn of a loop too, so a looping clip with a "next" leaves after one
  // turn.
  if (!Playing(0)->next.empty()) return Restart(Playing(0)->next);
  for (const AnimationSet::Transition& transition : clips->transitions) {
    if (transition.parameter.empty() && transition.from == state) return Restart(transition.to);
  }
}
