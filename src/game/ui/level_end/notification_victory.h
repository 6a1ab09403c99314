#pragma once

#include <string>

#include "game/ui/framework/menu.h"

class Skeleton;

// The banner that greets a win, in real time.
class NotificationVictory : public DialogOf<NotificationVictory> {
 public:
  // Ends when the banner has closed.
  static Routine ShowUp();
  static void Hide() { Close(); }

  void Describe(Fields& fields) override;
  void OnBackPressed() override {}

 private:
  Routine Celebrate();

  Ref<Skeleton> showUpAnimation;
  std::string animationShowUp;
  // Set off half-way through the animation.
  Ref<SceneObject> particleEffect;
};
