/*
 * Introduces the theme of the scene's level with a speech bubble and an optional hint, and
 * remembers each introduced theme in the preferences. Control passes from the bubble's closing
 * callback to Finish, which stores the mark, waits for the hint and then runs OnFinished. When
 * there is nothing to show, OnFinished runs at once, so it must be set before the intro is
 * requested.
 */
#include "game/level/intro/environment_intro_manager.h"

#include "game/core/player_prefs_manager.h"
#include "game/level/flow/hints.h"
#include "game/level/intro/dialog_controller.h"
#include "game/level/waves/wave_root.h"
#include "game/player/items_vision_energy_manager.h"

namespace {

constexpr char enviVisitCount[] = "ENVI_VISIT_COUNT";

EnvironmentType LevelTheme() {
  // A scene without a wave root counts as Normal, which the rest of the code treats as having no
  // environment.
  const auto waves = FindFirst<WaveRoot>();
  return waves ? waves->environmentType : EnvironmentType::Normal;
}

// The enumerator's name is part of the stored key, so renaming one would make its intro appear
// again for players who have seen it.
std::string VisitKey(EnvironmentType type) { return enviVisitCount + EnumName(type); }

}  // namespace

void EnvironmentIntro::Describe(Fields& fields) {
  fields.Required("type", type);
  fields.Required("description", description);
  fields.Optional("tut", tut);
}

bool EnvironmentIntroManager::HasEnvironment() { return LevelTheme() != EnvironmentType::Normal; }

bool EnvironmentIntroManager::IsNotExistOrAlreadyIntroduced() {
  return !HasEnvironment() || IsEnviromentIntroduced(LevelTheme());
}

void EnvironmentIntroManager::SetIntroduced(bool isIntroduced) {
  if (HasEnvironment()) PlayerPrefsManager::SetInt(VisitKey(LevelTheme()), isIntroduced);
}

bool EnvironmentIntroManager::IsEnviromentIntroduced(EnvironmentType type) {
  return PlayerPrefsManager::GetInt(VisitKey(type), 0) > 0;
}

void EnvironmentIntroManager::ShowEnvironmentIntro() {
  if (!HasEnvironment()) return OnFinished();
  ShowEnvironmentIntro(LevelTheme());
}

void EnvironmentIntroManager::ShowEnvironmentIntro(EnvironmentType type) {
  const auto intro = std::ranges::find(environmentIntroList, type, &EnvironmentIntro::type);
  const auto bubble = DialogController::Instance();
  if (intro == environmentIntroList.end() || !bubble) return OnFinished();
  // The hint is copied into the callback, which runs only when the bubble closes, long after this
  // method has returned.
  bubble->ShowDialog(intro->description, {this, [this, hint = intro->tut] { StartRoutine(Finish(hint)); }});
}

Routine EnvironmentIntroManager::Finish(TUT_TYPE hint) {
  // Marked before the hint, so that leaving the level while the hint is up does not bring the
  // intro back.
  SetIntroduced(true);
  if (hint != TUT_TYPE::NONE) co_await Hints::ShowAndWait(hint, false);
  OnFinished();
}

// So that the hint can teach switching the light on.
Routine EnvironmentIntroManager::StartFirstNightUnlit() {
  co_await RealSeconds(0.2f);
  if (LevelTheme() != EnvironmentType::Darkest || IsEnviromentIntroduced(EnvironmentType::Darkest)) co_return;
  if (const auto vision = ItemsVisionEnergyManager::Instance()) vision->SetActiveVisionItem(false);
}
