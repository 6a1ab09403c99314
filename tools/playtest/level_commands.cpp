/*
 * Finds the way through the menus into a chosen level. MoveTowardsLevel looks at the front screen
 * and makes at most one move, keeping no state of its own, so it can be called again from wherever
 * the last move led. EnterLevel repeats it with pauses until the level's scene is active, then
 * lets the reference player see the intros through. The script commands are thin wrappers that
 * take their words and call these.
 */
#include "playtest/level_commands.h"

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/flow/game_play_manager.h"
#include "game/ui/framework/menu_manager.h"
#include "game/ui/map/main_menu.h"
#include "game/ui/menus/stage_menu.h"
#include "playtest/reference_player.h"
#include "playtest/script.h"

namespace playtest {
namespace {

constexpr int kMostMenuMoves = 80;
constexpr double kSecondsBetweenMoves = 0.6;
constexpr double kMostSecondsOfIntros = 60;

Ref<SceneObject> AreaOfStage(int stage) {
  for (const auto& component : MainMenu::Instance()->Object().GetComponentsInChildren<Component>()) {
    const ValueView number = component->Type().fields.View(component.Get(), "stageNumber");
    // The field is found by name through reflection and compared as text, so the component's type
    // need not be known here.
    if (number && number.type->Text(number.value) == std::to_string(stage)) return component->Object();
  }
  throw Failure(fmt::format("the map has no stage {}", stage));
}

// Drags the map instead while the stage lies off the screen.
void OpenStage(Driver& driver, int stage) {
  const auto area = AreaOfStage(stage);
  if (ReachOf(*area).point) return TapIfInReach(driver, Target::Of(area));
  const Vec2 middle = Screen::Size() / 2.f;
  // The finger moves against the stage's offset, by a quarter of the screen at most. On a screen
  // 1280 wide, a stage centred at 1500 is 860 off the middle; that is clamped to 320, so the
  // finger goes from 640 to 320. A farther stage takes several calls.
  const Vec2 goal = middle - glm::clamp(Ui::ScreenRect(*area).Center() - middle, -middle / 2.f, middle / 2.f);
  driver.Press(Target::At(middle));
  driver.Move(Target::At(goal));
  driver.Wait(0.2);
  driver.Release();
}

void Enter(Driver& driver, Words& words) {
  // Taken in a statement of its own because the order in which arguments are evaluated is not
  // fixed, and the stage comes first in the script.
  const int stage = TruncateToInt(words.TakeNumber());
  EnterLevel(driver, stage, TruncateToInt(words.TakeNumber()));
}

void Autoplay(Driver& driver, Words& words) {
  using enum ReferencePlayer::Mode;
  const std::string word = words.Take();
  // Checked first, since the choice below would turn any other word into off.
  if (word != "on" && word != "off" && word != "watch") throw Failure("expected on, off or watch");
  driver.Extension<ReferencePlayer>().mode = word == "on" ? Fight : word == "watch" ? Watch : Off;
}

}  // namespace

void TapIfInReach(Driver& driver, const Target& target) {
  const Reach first = target.locate();
  // One that slides out of reach before the finger comes down is simply missed.
  const auto locate = [&] {
    const Reach now = target.locate();
    // Falling back on the first reach means Find has a point even if the target has left, so the
    // tap neither waits out its patience nor throws.
    return now.point ? now : first;
  };
  if (first.point) driver.Tap({target.name, locate});
}

void MoveTowardsLevel(Driver& driver, int stage, int level) {
  const auto menus = MenuManager::Instance();
  const auto front = menus && Scenes::ActiveName() == "MainMenu" ? menus->FrontScreen() : nullptr;
  // Outside the menu scene, or with no screen in front, nothing is done and the caller's pause
  // lets time pass.
  if (!front) return;
  if (const auto hint = ReferencePlayer::HintButton()) {
    // The tutorial's first chain leads to level 1-1 and nowhere else.
    const bool leadsAstray = PlayerPrefsManager::GetTutChainIndex() == 0 && (stage != 1 || level != 1);
    return leadsAstray ? driver.Back() : driver.Tap(Target::At(*hint));
  }
  if (front.As<MainMenu>()) return OpenStage(driver, stage);

  const bool isStageChosen = PlayerPrefsManager::GetSelectedStage() == stage;
  if (front.As<StageMenu>() && isStageChosen) {
    // Levels count from 1, the buttons from 0.
    return TapIfInReach(driver, Target::Path(fmt::format("StageMenu.levelButtons[{}]", level - 1)));
  }
  if (front->Type().name == "EquipMenu" && isStageChosen && PlayerPrefsManager::GetSelectedLevel() == level) {
    return TapIfInReach(driver, Target::Path("EquipMenu.buttonStartGame"));
  }
  // Pop-ups, and menus opened for another stage or level, are left one screen at a time.
  driver.Back();
}

void EnterLevel(Driver& driver, int stage, int level) {
  driver.App();
  const Failure failure(fmt::format("found no way into level {}-{}", stage, level));
  if (!driver.WaitUntil([] { return Scenes::ActiveName() == "MainMenu"; }, kMostSecondsOfIntros)) throw failure;
  for (int moves = 0; Scenes::ActiveName() != "GamePlay"; ++moves) {
    // With 0.6 s after each, 80 moves allow at least 48 s of game time.
    if (moves == kMostMenuMoves) throw failure;
    MoveTowardsLevel(driver, stage, level);
    driver.Wait(kSecondsBetweenMoves);
  }

  auto& mode = driver.Extension<ReferencePlayer>().mode;
  // The mode belongs to the driver and outlives this call, so the script's own choice is put back
  // after the intros.
  const auto modeBefore = std::exchange(mode, ReferencePlayer::Mode::Watch);
  const auto game = FindFirst<GamePlayManager>();
  const bool hasBegun = driver.WaitUntil([game] { return game && game->IsPlaying(); }, kMostSecondsOfIntros);
  mode = modeBefore;
  // Being in play is not enough, as a move may have led into another level. The first test also
  // guards the use of game, which may be null.
  if (!hasBegun || game->GetLevelId() != fmt::format("{}-{}", stage, level)) throw failure;
}

void AddLevelCommands(CommandTable& commands) {
  commands["enter"] = Enter;
  commands["autoplay"] = Autoplay;
}

}  // namespace playtest
