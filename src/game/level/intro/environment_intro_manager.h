#pragma once

#include <string>
#include <vector>

#include "game/core/singleton.h"
#include "game/level/flow/environment_manager.h"
#include "game/progression/tutorial/tut_learner.h"

// What the hero says about a theme, and the hint that follows.
struct EnvironmentIntro {
  void Describe(Fields& fields);

  EnvironmentType type = EnvironmentType::Normal;
  std::string description;
  TUT_TYPE tut = TUT_TYPE::NONE;
};

// Introduces darkness, snow and fog, each the first time that the player meets it.
class EnvironmentIntroManager : public InstanceManager<EnvironmentIntroManager> {
 public:
  static bool HasEnvironment();
  // Both are about the theme of the scene's level.
  static bool IsNotExistOrAlreadyIntroduced();
  static void SetIntroduced(bool isIntroduced);
  static bool IsEnviromentIntroduced(EnvironmentType type);

  void Describe(Fields& fields) override { fields.Optional("environmentIntroList", environmentIntroList); }

  void ShowEnvironmentIntro();
  void ShowEnvironmentIntro(EnvironmentType type);

  Delegate<> OnFinished;

 private:
  void OnStart() override { StartRoutine(StartFirstNightUnlit()); }
  Routine StartFirstNightUnlit();
  Routine Finish(TUT_TYPE hint);

  std::vector<EnvironmentIntro> environmentIntroList;
};
