/*
 * Drives the game by scripted touches until twelve quests, one of each kind, are complete, then
 * restarts it and claims them. A made-up quest file gives each quest one target and a reward of
 * its own size. The order matters: launch with preset preferences, play, restart, clear the gold,
 * claim, restart again. The first restart shows that progress comes back from storage, the second
 * that claims do.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/content_files.h"
#include "game/core/game_config.h"
#include "game/core/money_system.h"
#include "game/progression/quests/game_quest_manager.h"
#include "playtest/script.h"

namespace {

using Json = nlohmann::json;

// One of each kind. Each pays a bit of its own, so the total tells which have been paid and how often.
std::string QuestFile() {
  Json quests = Json::parse(R"([
    {"$type": "QuestFirstTimePlay"},
    {"$type": "QuestGoCinema"},
    {"$type": "QuestKillTotalZombies"},
    {"$type": "QuestKillZombieMiniGame"},
    {"$type": "QuestKillZombieType", "enemyType": "Zombie_Normal"},
    {"$type": "QuestKillZombiesWithWeapon", "damageableWeapon": "M4A1"},
    {"$type": "QuestNoHurtCompleteStage", "stage": 1, "level": 1},
    {"$type": "QuestReachCombos"},
    {"$type": "QuestSpendMoney", "moneyType": "Gold"},
    {"$type": "QuestTryToDead"},
    {"$type": "QuestUpgradeItem", "itemType": "NORMAL_GRENADE"},
    {"$type": "QuestUpgradeWeapon", "weaponType": "M4A1"}])");
  int gold = 1;
  for (Json& quest : quests) {
    const Json reward{{"amount", gold}};
    // The missing key starts as null, which push_back turns into an array.
    quest["questTargetDatas"].push_back({{"target", 1}, {"questRewards", Json::array({reward})}});
    gold *= 2;
  }
  return quests.dump();
}

// The level is won first and then entered again and lost, because one quest wants a win and
// another a death.
constexpr char kPlay[] = R"(
tap "CINEMA"
tap DialogMenu.btnOK
until text "CONGRATS"
tap DialogMenu.btnOK

tap "Trick Or Treat"
tap "GET GOLD"
whack zombie 1
until screen NotificationEndGame within 60
tap "DONE"
until scene MainMenu

ads none
tap MainMenu.btnStage1
tap StageMenu.levelButtons[0]
tap "Upgrade"
tap UpgradeDialog.btnOK
tap EquipMenu.explosionSlots[0]
tap "Upgrade"
tap UpgradeDialog.btnOK
tap EquipMenu.buttonStartGame
autoplay on
until screen VictoryMenu within 240
autoplay off
tap VictoryMenu.btnRetry

enter 1 1
autoplay watch
until screen GameOverMenu within 240
autoplay off
)";

constexpr char kBackToTheMap[] = R"(
ads watch
restart
until scene MainMenu
tap PopupSplashAds.buttonClose
)";

TEST(QuestsInPlay, EachKindAdvancesByTouchesOutlastsARestartAndPaysOnce) {
  playtest::Driver driver;
  driver.launching.Add([] { Content::Substitute(ResourcePaths::DEFAULT_QUEST_JSONDATA_PATH, QuestFile()); });
  const auto run = [&](const std::string& script) { playtest::RunScript(driver, script); };
  // Looks the manager up on each call, since a restart lies between the two uses.
  const auto waiting = [] { return GameQuestManager::Instance()->GetCompletedQuestCount(); };
  run(R"(
pref IS_PASS_INTRO 1
pref TUT_CHAIN_INDEX 2
pref TUT_USE_WEAPON 1
pref show_rate_menu 1
pref completed_level 1
pref GOLD_KEY 100000
launch MainMenu
tap PopupSplashAds.buttonClose)");
  // One of the twelve is complete before any of the touches in kPlay.
  ASSERT_EQ(waiting(), 1);

  run(kPlay);
  run(kBackToTheMap);
  for (const auto& quest : GameQuestManager::Instance()->QuestItems()) {
    ASSERT_TRUE(quest->IsClaimable()) << quest->GetQuestDataSaveKey();
  }

  // Gold left over from play would hide the sum of the rewards, so the balance starts from
  // nothing.
  run("pref GOLD_KEY 0\ntap \"QUESTS\"");
  for (int claim = 0; claim < 12; ++claim) run("tap QuestMenu._list._itemsList[0]._claim");
  // 1 + 2 + 4 + ... + 2048 = 4095. Twelve powers of two reach that sum only if all differ, so a
  // quest paid twice in place of another shows up here.
  EXPECT_EQ(MoneySystem::Instance().GetCurrentGolds(), (1 << 12) - 1);
  run(kBackToTheMap);
  EXPECT_EQ(waiting(), 0);
}

}  // namespace
