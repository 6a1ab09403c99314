#pragma once

#include "engine/prelude.h"

// Shows the logo, then sends a new player to the intro level and anyone else to the main menu.
class SplashController : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("delayToMainMenu", delayToMainMenu); }

 private:
  void OnStart() override { StartRoutine(Show()); }
  Routine Show();

  // Seconds of real time.
  float delayToMainMenu = 6;
};

// Marks the "Loading" scene, whose work is all done by its curtain.
class LoadingMenu : public Component {};

// Starts the main menu's scene: shields it from touches for its first moments, starts the music, and pays out what the
// mini-game left.
class MenuSceneManager : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("protectScreen", protectScreen); }

 private:
  void OnStart() override { StartRoutine(Enter()); }
  Routine Enter();

  Ref<SceneObject> protectScreen;
};

// Acts on what the previous scene asked of the main menu: to move on to the next level, and to open a screen.
class MainMenuIntentHandler : public Component {
 private:
  void OnStart() override;
};
