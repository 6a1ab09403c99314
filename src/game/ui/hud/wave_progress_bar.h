#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

class Animator;
struct OnShowUpReadyEnd;
struct OnWaveProgressChanged;

// A skull that crosses its track as the level's zombies come in, in about the time that the waves take.
class WaveProgressBar : public Component {
 public:
  void Describe(Fields& fields) override;

  // Fades it in.
  void EnableWaveProgressBar();
  // The skull's eyes light up.
  void PlayAnim();

 private:
  void OnCreate() override;
  void OnPlayStart(const OnShowUpReadyEnd&) { PlayAnim(); }
  void Advance(const OnWaveProgressChanged& event);
  void ShowProgress(float value);

  // The track, filled as far as the thumb, which is its child.
  Ref<Image> frame;
  Ref<SceneObject> thumb;
  Ref<Animator> avatarWaveAnim;
  // The thumb never moves back, as it would after a revive.
  bool isOneDirection = true;
  float progress = 0;
  Tween moving;
};

// Fills and empties an image whenever a zombie comes in.
class ZombieDetectUIAnimation : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void Pulse(const OnWaveProgressChanged&);

  Ref<Image> progressAnimation;
  float fillUpDuration = 0.5f;
  float fillEmptyDuration = 1;
};
