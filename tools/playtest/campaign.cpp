/*
 * Plays the game level by level through its menus and prints a row for each. For every level not
 * yet won, PlayLevel repeats a round of Prepare (menus, shop, guns), Fight and LeaveLevel until
 * the save shows stars or the plays run out. Who acts in a level is set by the mode of the
 * ReferencePlayer extension, which Fight turns on and LeaveLevel turns off again before the menus
 * are used. Waits that fail throw a Failure with a dump of the state.
 */
#include "playtest/campaign.h"

#include "engine/scene/scenes.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/flow/game_play_manager.h"
#include "game/level/flow/level_manager.h"
#include "game/player/equipment/player_equipments_manager.h"
#include "game/player/player_controller.h"
#include "game/ui/equip/equip_menu.h"
#include "game/ui/framework/menu_manager.h"
#include "game/ui/level_end/level_end_menu.h"
#include "game/ui/level_end/revive_menu.h"
#include "game/ui/menus/credits_menu.h"
#include "game/ui/menus/rate_menu.h"
#include "playtest/boss_report.h"
#include "playtest/level_commands.h"
#include "playtest/reference_player.h"
#include "playtest/shopper.h"

namespace playtest {
namespace {

using Player = CampaignPlan::Player;

constexpr int kMostLossesRunning = 5;
// Support may be called from the third play of a level on.
constexpr int kLossesBeforeCallingSupport = 2;
constexpr int kFramesBetweenCounts = 6;
constexpr int kMostMenuMoves = 200;
// With the 200 moves allowed above, a menu loop gives up after no less than 120 seconds of
// waiting.
constexpr double kSecondsBetweenMoves = 0.6;
constexpr double kMostSecondsOfLoading = 30;
constexpr double kMostSecondsOfPlay = 600;
constexpr char kRow[] = "{:<5} {:>5} {:>7} {:>5} {:>6} {:>8} {:>7} {:>7}  {:<30} | {}\n";

// How a level went. The gold is summed over its plays; the rest is of the last one.
struct Result {
  int plays = 0;
  double seconds = 0;
  int stars = 0;
  float lowestHealthShare = 1;
  // The health of all the enemies that came.
  float horde = 0;
  int earned = 0;
  int spent = 0;
  std::string loadout;
  std::vector<std::string> bought;
  // Of each play, in turn.
  std::string bossReport;
};

int Gold() { return MoneySystem::Instance().GetCurrentGolds(); }

Ref<MenuScreen> FrontScreen() {
  const auto menus = MenuManager::Instance();
  return menus ? menus->FrontScreen() : nullptr;
}

class Campaign {
 public:
  Campaign(const Options& options, const CampaignPlan& plan) : driver(options), plan(plan) {}

  void Play();

 private:
  void Await(const std::string& what, const std::function<bool()>& condition, double seconds);
  void AwaitMenus();
  void PlayIntro();
  void GrantEverything();
  Result PlayLevel(int stage, int level);
  void Prepare(int stage, int level, Result& result);
  void Fight(Result& result);
  void LeaveLevel();

  Driver driver;
  const CampaignPlan plan;
  // Over all levels, and bounded by plan.mostPlays, whereas Result::plays counts those of one
  // level.
  int plays = 0;
  bool hasSeenCredits = false;
};

void Campaign::Play() {
  driver.SetAdMode(platform::HouseAds::Mode::None);
  driver.Launch();
  PlayIntro();
  if (plan.player == Player::Veteran) GrantEverything();

  fmt::print(kRow, "level", "plays", "seconds", "stars", "health", "horde", "earned", "spent", "loadout", "bought");
  int levels = 0;
  int won = 0;
  std::string stop;
  bool isStoppedBefore = false;
  for (int stage = 1; stage <= plan.lastStage; ++stage) {
    for (int level = 1; level <= GameConfig::Instance().levelOfStages.at(stage - 1); ++level) {
      // Levels that the save already shows as won are neither played nor counted, which is how a
      // run carries on from a save.
      if (const auto record = LevelManager::GetLevelData(stage, level); record && record->stars > 0) continue;
      ++levels;
      // After a stop the loops go on only to count the unwon levels, so that the last line gives
      // the full total.
      if (!stop.empty()) continue;
      const std::string name = fmt::format("{}-{}", stage, level);
      if (name == plan.stopBefore) {
        stop = "stopped before level " + name;
        isStoppedBefore = true;
        continue;
      }
      const Result result = PlayLevel(stage, level);
      fmt::print(kRow, name, result.plays, RoundToInt(result.seconds), result.stars,
                 fmt::format("{:.0f}%", 100 * result.lowestHealthShare), RoundToInt(result.horde), result.earned,
                 result.spent, result.loadout, fmt::join(result.bought, ", "));
      fmt::print("{}", result.bossReport);
      // Lets each row be seen as soon as its level is over, even when the output goes to a file or
      // a pipe.
      std::fflush(stdout);
      won += result.stars > 0;
      if (result.stars == 0) stop = "gave up at level " + name;
    }
  }
  if (hasSeenCredits) fmt::print("saw the credits\n");
  fmt::print("won {} of {} levels in {} plays\n", won, levels, plays);
  // The game is shut down and the totals are printed before a Failure is thrown. A stop that the
  // plan asked for is no failure.
  driver.Quit();
  if (isStoppedBefore)
    fmt::print("{}\n", stop);
  else if (!stop.empty())
    throw Failure(stop);
}

void Campaign::Await(const std::string& what, const std::function<bool()>& condition, double seconds) {
  if (!driver.WaitUntil(condition, seconds)) throw Failure(fmt::format("waited in vain for {}\n{}", what, Dump()));
}

void Campaign::AwaitMenus() {
  // The scene alone is not enough: the moves that follow need a screen in front.
  Await("the menus", [] { return Scenes::ActiveName() == "MainMenu" && FrontScreen(); }, kMostSecondsOfLoading);
}

void Campaign::PlayIntro() {
  const auto isIn = [](const char* scene) { return Scenes::ActiveName() == scene; };
  Await("the splash to end", [&] { return isIn("Tutorial") || isIn("MainMenu"); }, kMostSecondsOfLoading);
  // A save that is past the intro comes straight to the menus, and there is no level to fight or
  // leave.
  if (isIn("MainMenu")) return AwaitMenus();
  driver.Extension<ReferencePlayer>().mode = ReferencePlayer::Mode::Fight;
  Await("the intro to end", [] { return FindFirst<GamePlayManager>()->HasEnded(); }, kMostSecondsOfPlay);
  LeaveLevel();
}

// Writes what a finished game's save would hold.
void Campaign::GrantEverything() {
  for (const auto& upgrader : FindAll<Upgrader>()) {
    driver.Preferences().SetInt(upgrader->Keys().unlocKey, 1);
    // Upgraders of neither kind are only unlocked.
    const bool hasLevels = upgrader.As<BaseWeaponUpgrader>() || upgrader.As<BaseItemUpgrader>();
    // Raises the saved level by one each time round. The loop ends only because CanUpgrade sees
    // what was just written.
    while (hasLevels && upgrader->CanUpgrade()) {
      driver.Preferences().SetInt(upgrader->Keys().levelKey, upgrader->CurrentLevel() + 1);
    }
  }
}

Result Campaign::PlayLevel(int stage, int level) {
  Result result;
  const int goldBefore = Gold();
  // Both limits are tested before a play, so once the plan's plays are used up the level comes
  // back with no stars, which stops the campaign.
  while (result.stars == 0 && result.plays < kMostLossesRunning && plays < plan.mostPlays) {
    Prepare(stage, level, result);
    // A hint followed in Prepare may have led into the level already.
    if (Scenes::ActiveName() == "MainMenu") EnterLevel(driver, stage, level);
    ++plays;
    // Must come before Fight, which reads the count with the present play included, and after
    // Prepare, which reads it as the losses so far.
    ++result.plays;
    Fight(result);
    LeaveLevel();
    result.stars = LevelManager::GetLevelData(stage, level).value_or(LevelData{}).stars;
  }
  // Adds back what was spent to leave the income alone: from 100 gold to 250 with 300 spent makes
  // 450 earned.
  result.earned = Gold() - goldBefore + result.spent;
  return result;
}

void Campaign::Prepare(int stage, int level, Result& result) {
  const bool isBuyer = plan.player == Player::Reference;
  if (isBuyer) ClaimQuests(driver);

  // Taken after the quests are claimed, so that their gold does not lower the sum spent.
  const int goldBefore = Gold();
  // The equip screen counts as reached only with no hint open and a start button that can be
  // located.
  const auto isAtCounter = [&] {
    return FrontScreen().As<EquipMenu>() && !ReferencePlayer::HintButton() &&
           Target::Path("EquipMenu.buttonStartGame").locate().point;
  };
  // A hint may take a moment to appear, and may lead into the level.
  for (int moves = 0; !isAtCounter() || driver.WaitUntil([&] { return !isAtCounter(); }, 1); ++moves) {
    if (Scenes::ActiveName() != "MainMenu") return;
    // Noted before each move, because the next one may enter the level, and then the return above
    // leaves this as the loadout of the play.
    result.loadout = DescribeLoadout();
    if (moves == kMostMenuMoves) throw Failure("found no way to the equip screen\n" + Dump());
    // On the equip screen without a hint there is nothing to press, so the loop just waits for the
    // start button.
    if (!FrontScreen().As<EquipMenu>() || ReferencePlayer::HintButton()) MoveTowardsLevel(driver, stage, level);
    driver.Wait(kSecondsBetweenMoves);
  }
  // The second argument is true when this level has been lost at least once. The idle and the
  // thrifty player skip the shop.
  if (isBuyer) std::ranges::copy(Shop(driver, result.plays > 0), std::back_inserter(result.bought));
  if (isBuyer || plan.player == Player::Veteran) EquipNewestGuns(driver);
  result.spent += goldBefore - Gold();
  result.loadout = DescribeLoadout();
}

void Campaign::Fight(Result& result) {
  using enum ReferencePlayer::Mode;
  driver.Extension<ReferencePlayer>().mode = plan.player == Player::Idle ? Watch : Fight;
  driver.Extension<ReferencePlayer>().callsSupport =
      plan.player == Player::Reference && result.plays > kLossesBeforeCallingSupport;
  Ref<GamePlayManager> game;
  // Also stores the manager in `game`, which the rest of the method relies on.
  const auto hasBegun = [&] { return (game = FindFirst<GamePlayManager>()) && game->IsPlaying(); };
  Await("the level to begin", hasBegun, kMostSecondsOfLoading);
  const auto hero = FindFirst<PlayerController>();
  const double start = Time::Now();
  // These two are reset because they describe the last play alone, while the boss reports are
  // joined up.
  result.lowestHealthShare = 1;
  result.horde = 0;
  // The ids already added to the horde, so that an enemy met in many counts adds its health once.
  std::set<int> counted;
  BossReport report;
  // This condition does the measuring as well: each test takes a sample, and only then asks
  // whether the play goes on, so the final state is sampled too.
  const auto isOver = [&] {
    if (plan.reportsBosses) report.Look();
    result.lowestHealthShare = std::min(result.lowestHealthShare, hero->Health() / hero->maxHealth);
    if (Time::Frame() % kFramesBetweenCounts == 0) {
      for (const auto& enemy : FindAll<BaseEnemy>()) {
        if (counted.insert(enemy->Id()).second) result.horde += enemy->tempMaxHealth;
      }
    }
    return !game->IsPlaying();
  };
  Await("level " + game->GetLevelId() + " to end", isOver, kMostSecondsOfPlay);
  result.seconds = Time::Now() - start;
  result.bossReport += report.Summary();
}

// Turns down every offer, and sits through the credits.
void Campaign::LeaveLevel() {
  driver.Extension<ReferencePlayer>().mode = ReferencePlayer::Mode::Watch;
  // One front screen is dealt with at a time until the level's manager is gone. A screen not named
  // here is waited out.
  for (int moves = 0; FindFirst<GamePlayManager>(); ++moves) {
    if (moves == kMostMenuMoves) throw Failure("found no way out of the level\n" + Dump());
    const auto front = FrontScreen();
    if (front.As<LevelEndMenu>()) {
      // Uses the name of the screen's actual type, so that one path serves the different kinds of
      // level end.
      TapIfInReach(driver, Target::Path(front->Type().name + ".btnMenu"));
    } else if (front.As<CreditsMenu>()) {
      hasSeenCredits = true;
      TapIfInReach(driver, Target::Label("CONTINUE"));
    } else if (front.As<RateMenu>()) {
      TapIfInReach(driver, Target::Path("RateMenu.buttonClose"));
    } else if (front.As<ReviveMenu>()) {
      driver.Back();
    }
    driver.Wait(kSecondsBetweenMoves);
  }
  // Switched off before the menus are awaited, and so before Prepare makes its own moves there.
  driver.Extension<ReferencePlayer>().mode = ReferencePlayer::Mode::Off;
  AwaitMenus();
}

}  // namespace

void PlayCampaign(const Options& options, const CampaignPlan& plan) { Campaign(options, plan).Play(); }

}  // namespace playtest
