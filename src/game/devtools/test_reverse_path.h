#pragma once

#include <vector>

#include "engine/tween/tween.h"

class Button;

// Tries out path tweens. Its button plays the path of `trans`; F2 kills, F3 pauses, F5 flips, F6 rewinds, F7 plays, F8
// pauses and flips, F9 kills and reverses, and F10 reverses.
class TestReversePath : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void Update() override;
  void Play(const std::vector<Vec2>& points);
  void Reverse();

  Ref<Button> btnPlay;
  Ref<SceneObject> trans;
  Tween pathTween;
  std::vector<Vec2> fullWps;
  int currentIndex = -1;
  bool isCompleted = false;
  bool isKilled = false;
};
