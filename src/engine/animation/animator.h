#pragma once

#include <map>
#include <string>

#include "engine/animation/clip_player.h"

// Plays the clips of a set as the states of a machine: by name, or along the set's transitions as triggers, flags and
// numbers change. Each time its object is activated it begins afresh in the default state.
class Animator : public ClipPlayer {
 public:
  void Describe(Fields& fields) override;

  // Goes on playing when it is in that state already and the clip has not ended. Throws when there is no such state.
  void Play(std::string_view state);
  // From the given share of its length, whatever was playing.
  void Restart(std::string_view state, float progress = 0);
  // Back to the default state, with every parameter cleared.
  void Reset();

  // A trigger stays set until a transition uses it.
  void SetTrigger(const std::string& name) { parameters[name] = {1, true}; }
  void ResetTrigger(const std::string& name) { parameters.erase(name); }
  void SetFlag(const std::string& name, bool value) { SetNumber(name, value); }
  bool Flag(const std::string& name) const { return Number(name) > 0; }
  void SetNumber(const std::string& name, float value) { parameters[name] = {value, false}; }
  float Number(const std::string& name) const;

  // Empty when nothing plays.
  const std::string& State() const { return state; }
  // Seconds, right from the moment a state is played.
  float StateLength() const { return Playing(0) ? Playing(0)->Duration() : 0; }
  float StateProgress() const { return Progress(0); }

 private:
  struct Parameter {
    float value;
    bool isTrigger;
  };

  void OnEnable() override;
  void OnDisable() override;
  void ChooseClips() override;
  void OnClipEnd(std::size_t layer) override;
  void Enter(const Clip* clip, float progress = 0);

  // Overrules the set's default.
  std::string initialState;
  std::string state;
  std::map<std::string, Parameter> parameters;
};
