#pragma once

#include <string>

#include "engine/prelude.h"
#include "game/core/sound/sound_manager.h"

// The lock over a stage on the map, played by the Skeleton beside it. Each call gives its clip's length in seconds.
class StageLockAnimation : public Component {
 public:
  void Describe(Fields& fields) override;

  // Bursts open.
  float PlayActiveAnimation();
  float PlayNonActiveAnimation();
  float PlayIdleActiveAnimation();
  float PlayRandomIdle();

  // Whether its stage is open.
  bool IsActive = false;

 private:
  static constexpr int kTrack = 1;

  float Play(const std::string& clip);

  std::string animationActive;
  std::string animationNonActive;
  std::string animationIdleActive;
  AudioClipExtend burstSound;
};
