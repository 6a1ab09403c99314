#pragma once

#include <vector>

#include "engine/prelude.h"
#include "game/core/state_machine.h"

class RotateSceneObject;

// Small scripts for trying one thing at a time. Only the developers' scenes hold them.

// In a development build, makes the player rich and opens every stage.
class CheatGame : public Component {
  void OnStart() override;
};

class TimeScaler : public Component {
 public:
  void Describe(Fields& fields) override;
  void ToggleFast();

 private:
  float maxTimeScale = 10;
  float minTimeScale = 1;
  bool toggle = false;
};

// A state machine that logs its states.
class TestBossAI : public AbstractFSMBehaviour {
  void InitStates() override;

  BaseState notActiveState{"not_active"};
  BaseState activeState{"active"};
  BaseState attackState{"attack"};
};

// Shows the first dialogue after two seconds.
class TestDialogue : public Component {
  void OnStart() override { StartRoutine(ShowSoon()); }
  Routine ShowSoon();
};

// A press clears the particles around it.
class TestFog : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("lengthCheck", lengthCheck); }

 private:
  void Update() override;

  float lengthCheck = 10;
};

// A press emits one particle.
class Test_Particle : public Component {
  void Update() override;
};

// Turns spinners by hand.
class TestLoading : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { StartRoutine(Spin()); }
  void OnDisable() override { StopAllRoutines(); }
  Routine Spin();

  std::vector<Ref<RotateSceneObject>> loadingSprites;
  float fixedDeltatime = 0.001f;
};

// Faces the pointer and moves on.
class TestRotateLook : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("speed", speed); }

 private:
  void Update() override;

  float speed = 10;
};

// Unlocks the fast-reloading item on its object.
class Test_02 : public Component {
  void OnCreate() override;
};

class TestButton : public Component {
  void OnDisable() override { Log::Info("Disable this button: {}", Object().name); }
};

// Markers with no behaviour.
class TestCompression : public Component {};
class TempAddPathToWave : public Component {};
class Ball : public Component {};

namespace DebugColor {
inline void Log(std::string_view, Color) {}
}  // namespace DebugColor
