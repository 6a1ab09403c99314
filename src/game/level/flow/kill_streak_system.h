#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"

struct OnComboChange;

// The greeting for a streak of one length. Without an image, its name is shown as a notice.
struct KillStreak {
  void Describe(Fields& fields);

  std::string name;
  int combo = 0;
  Sprite image;
  Sound sound;
};

// Greets chosen lengths of a kill streak with a sound and a badge.
class KillStreakSystem : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void Greet(const OnComboChange& event);

  Ref<Image> imageKillStreak;
  std::vector<KillStreak> killStreaks;
};
