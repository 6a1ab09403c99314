#pragma once

#include "game/core/sound/sound_manager.h"
#include "game/ui/framework/menu.h"

// The banner that says that the mini-game's time is up. Its Animator has "ShowUp"; all of it runs in real time.
class NotificationEndGame : public DialogOf<NotificationEndGame> {
 public:
  // Ends when the banner has closed.
  static Routine ShowUp();
  static void Hide() { Close(); }

  void Describe(Fields& fields) override;
  void OnBackPressed() override {}

 private:
  Routine CountNumber();

  AudioClipExtend sound;
};
