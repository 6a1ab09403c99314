#pragma once

#include <string>

#include "engine/prelude.h"

// Scripts the level of the first run: a greeting, free play, a call for the missile strike, and a victory.
class IntroController : public Component {
 public:
  // Its presence is what makes a level the intro.
  static bool IsInScene() { return bool(FindFirst<IntroController>()); }

  void Describe(Fields& fields) override;

 private:
  void OnStart() override { StartRoutine(Begin()); }
  Routine Begin();
  void ShowMessageOpenIntro();
  Routine HintAtSwitchingGun();
  Routine AwaitNeedForSupport();
  Routine HintAtSupport();
  void CallFreeStrike();
  void SayFarewell();
  void Win();

  // Seconds of game time.
  float delayStartIntro = 1;
  float delayShowSwitchGun = 10;
  float delayToEndIntro = 60;
  float minHealthPercentToCallMissileSupport = 0.3f;
  int goldReward = 2000;
  int rubyReward = 0;
  std::string messageOpen =
      "Hello! I'm Rook, Zombie Killer. Nice to meet you! Let's kill some of them to prepare our breakfast!";
  std::string messageCallSupport = "Let's end up them quickly! Call our missile support backup now!";
  std::string messageEnd = "Yeah! We've defeated all of them, let's save the city!";
};
