/*
 * Feeds small quest files to the quest manager, raises game events by hand and checks progress,
 * saved records, notices, titles and payments. Entry builds one quest as JSON, Launch restarts the
 * app with a list of them and hands back the first, and Raise or Kill then stands in for play.
 * Preferences outlive a launch while the manager does not, so a test checks what was saved by
 * launching the same entry again.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "engine/content/content_files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/game_config.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/enemies/damage.h"
#include "game/player/equipment/grenade_upgraders.h"
#include "game/player/equipment/level_save_keys.h"
#include "game/player/equipment/weapon_upgraders.h"
#include "game/progression/quests/game_quest_manager.h"
#include "game/progression/quests/quest_menu.h"
#include "game/progression/quests/quest_notices.h"
#include "support/app_test.h"

namespace {

using Json = nlohmann::json;

// The default argument lets an event without a payload be raised by its type alone, as in
// Raise<OnPlayerDead>().
template <class Event>
void Raise(const Event& event = {}) {
  EventManager::Instance().TriggerEvent(event);
}

// The defaults match the enemy and the weapon that the type and weapon quests below ask for, so a
// bare Kill() counts for both.
void Kill(EnemyType enemy = EnemyType::Zombie_Dog, DamageableWeapon weapon = DamageableWeapon::Mini_Gun) {
  Raise(OnEnemyDead{{}, {weapon, enemy}});
}

Json Entry(const std::string& type, std::vector<float> targets, Json keys = Json::object(), float gold = 10) {
  keys["$type"] = type;
  // emplace leaves an existing key alone, so a title passed in keys wins over this one. With no
  // targets the loop never runs and the entry has no questTargetDatas at all.
  keys.emplace("title", "Reach {0}");
  for (const float target : targets) {
    const Json reward{{"rewardType", 0}, {"amount", gold}};
    keys["questTargetDatas"].push_back({{"target", target}, {"questRewards", Json::array({reward})}});
  }
  return keys;
}

class Quests : public AppTest {
 protected:
  // Kills made during the intro are not counted, so the tests start with it passed; the intro test
  // sets it back.
  Quests() { PlayerPrefsManager::SetIsPassIntro(true); }

  // The log is cleared so that Logged sees this launch alone, and the file is substituted before
  // the manager that reads it is created. A reference to a quest from an earlier launch must not
  // be used afterwards.
  void LaunchWithFile(const std::string& text) {
    Restart();
    log.clear();
    Content::Substitute(ResourcePaths::DEFAULT_QUEST_JSONDATA_PATH, text);
    Instantiate(Template::Named("progression/quests/manager"));
  }
  // Gives the first.
  BaseQuestInfoItem& Launch(const std::vector<Json>& entries) {
    LaunchWithFile(Json(entries).dump());
    return *GameQuestManager::Instance()->QuestItems().at(0);
  }
  // Whether a notice has begun since the last call.
  static bool TakeNotice() {
    const auto notice = FindFirst<QuestNotificationAnimationController>();
    // Switching the notice off keeps the next call from finding the same one again.
    if (notice) notice->Object().SetActive(false);
    return static_cast<bool>(notice);
  }
};

TEST_F(Quests, EachKindCountsItsOwnEventsAnnouncesOnceAndOutlastsARestart) {
  // Three wins are raised but just the last may count: the first is on level 4 instead of 3, and
  // the second carries true, meaning that the player was hurt.
  const auto winUnhurt = [] {
    PlayerPrefsManager::SetSelectedStage(2);
    PlayerPrefsManager::SetSelectedLevel(4);
    Raise(OnPlayerCompleteStageLevel{false});
    PlayerPrefsManager::SetSelectedLevel(3);
    Raise(OnPlayerCompleteStageLevel{true});
    Raise(OnPlayerCompleteStageLevel{false});
  };
  const auto killTwoKinds = [] {
    Kill();
    Kill(EnemyType::Zombie_Fat, DamageableWeapon::Rocket);
  };
  // The wallet is filled first so that there is something to withdraw. The two amounts differ, 3
  // and 1, so a quest that counted the wrong currency would show 3 instead of 1.
  const auto spend = [] {
    MoneySystem::Instance().AddZxCoin({5, 5});
    MoneySystem::Instance().WithdrawZxCoin({3, 1});
  };
  // countOne must move the quest by exactly one, even where it raises events that do not match.
  // end raises the closing event of the play or mini game for the kinds that are given one, before
  // the saved record is looked for.
  const struct {
    Json entry;
    std::string key;
    std::function<void()> countOne;
    std::function<void()> end = [] {};
  } kinds[] = {
      {Entry("QuestGoCinema, Game", {2}), "QuestGoCinema_SAVE", [] { Raise<OnWatchCinemaComplete>(); }},
      {Entry("QuestKillTotalZombies", {2}), "QuestKillTotalZombies_SAVE", [] { Kill(); }},
      {Entry("QuestKillZombieMiniGame", {2}), "QuestKillZombieMiniGame_SAVE",
       [] { Raise<OnMiniGamePelkinZombieDead>(); }, [] { Raise<OnMiniGamePelkinEnd>(); }},
      {Entry("QuestKillZombieType", {2}, {{"enemyType", 4}}), "QuestKillZombieType_Zombie_Dog_SAVE", killTwoKinds,
       [] { Raise<OnGamePlayEnding>(); }},
      {Entry("QuestKillZombiesWithWeapon", {2}, {{"damageableWeapon", "Mini_Gun"}}),
       "QuestKillZombiesWithWeapon_Mini_Gun_SAVE", killTwoKinds, [] { Raise<OnGamePlayEnding>(); }},
      {Entry("QuestNoHurtCompleteStage", {2}, {{"stage", 2}, {"level", 3}}),
       "QuestNoHurtCompleteStage_Stage2_Level3_SAVE", winUnhurt},
      {Entry("QuestReachCombos", {2}), "QuestReachCombos_SAVE", [] { Raise<OnComboChange>(); },
       [] { Raise<OnGamePlayEnding>(); }},
      {Entry("QuestSpendMoney", {2}, {{"moneyType", 2}}), "QuestSpendMoney_Ruby_SAVE", spend},
      {Entry("QuestTryToDead", {2}), "QuestTryToDead_SAVE", [] { Raise<OnPlayerDead>(); }},
  };
  // With a target of 2, the first count saves 1 without a notice. After a relaunch the second
  // count completes the quest and announces it, and the third stays silent. end is not called in
  // this second round, yet the completed state must still be there after the next launch.
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.key);
    Launch({kind.entry});
    kind.countOne();
    kind.end();
    EXPECT_FALSE(TakeNotice());
    EXPECT_TRUE(PlayerPrefsManager::HasKey(kind.key));

    EXPECT_EQ(Launch({kind.entry}).GetCurrentProgress(), 1);
    kind.countOne();
    EXPECT_TRUE(TakeNotice());
    kind.countOne();
    EXPECT_FALSE(TakeNotice());
    EXPECT_TRUE(Launch({kind.entry}).IsClaimable());
  }
}

TEST_F(Quests, KillsInTheIntroDoNotCount) {
  PlayerPrefsManager::SetIsPassIntro(false);
  const auto& quest = Launch({Entry("QuestKillZombieType", {2}, {{"enemyType", "Zombie_Dog"}})});
  Kill();
  EXPECT_EQ(quest.GetCurrentProgress(), 0);
  EXPECT_EQ(PlayerPrefsManager::GetTotalZombiesKilled(), 0);
}

TEST_F(Quests, UpgradeQuestsFollowTheStoreEvenWhenCompleteAtStart) {
  // Family appears in no parameter type from which it could be deduced, so the callers below name
  // it through operator(). The level is stored as 1 before the launch, which meets the first
  // target, 1, at once. Claiming it moves the quest to target 2, which the first upgrade reaches
  // with a notice; the second upgrade has nothing left to announce.
  const auto check = [this]<class Family>(const char* type, const char* key, typename Family::ItemType item) {
    SCOPED_TRACE(EnumName(item));
    PlayerPrefsManager::SetInt(LevelKeyOf(item), 1);
    auto& quest = Launch({Entry(type, {1, 2}, {{key, EnumName(item)}})});
    Instantiate(Template::Named("equipment/store"));
    const auto upgrader = UpgraderWithType(FindAll<Family>(), item);
    EXPECT_TRUE(quest.IsClaimable());
    quest.GainRewardQuest();
    upgrader->Unlock();
    upgrader->Upgrade();
    EXPECT_TRUE(quest.IsClaimable());
    EXPECT_TRUE(TakeNotice());
    upgrader->Upgrade();
    EXPECT_FALSE(TakeNotice());
  };
  for (const auto gun : EnumMembers<WEAPON_TYPE>()) {
    check.operator()<BaseWeaponUpgrader>("QuestUpgradeWeapon", "weaponType", gun);
  }
  for (const auto grenade : EnumMembers<ITEM_TYPE>()) {
    check.operator()<BaseUpgrader<BaseItemInfor>>("QuestUpgradeItem", "itemType", grenade);
  }
}

TEST_F(Quests, ADamagedOrOutgrownRecordIsMended) {
  // Each record is loaded into a quest with targets 1 and 2, both covered by a progress of 9.
  // Spare flags are dropped, and missing ones count as unpaid. Index 7 becomes the last, 1, and -3
  // becomes 0. In the fourth case the target at index 0 is already paid, so the quest moves to 1
  // with one claim left. A record that cannot be read gives a fresh quest with nothing to claim.
  const struct {
    const char* record;
    int index;
    int claimsLeft;
  } cases[] = {
      {R"({"CurrentProgressValue":9,"CurrentTargetIndex":1,"QuestTargetsRewarded":[true,false,false,false]})", 1, 1},
      {R"({"CurrentProgressValue":9,"CurrentTargetIndex":7,"QuestTargetsRewarded":[true,true,false]})", 1, 0},
      {R"({"CurrentProgressValue":9,"CurrentTargetIndex":-3,"QuestTargetsRewarded":[]})", 0, 2},
      {R"({"CurrentProgressValue":9,"CurrentTargetIndex":0,"QuestTargetsRewarded":[true]})", 1, 1},
      {R"({"CurrentProgressValue":"many"})", 0, 0},
      {"{not json", 0, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.record);
    PlayerPrefsManager::SaveQuestJsonData("QuestTryToDead_SAVE", each.record);
    auto& quest = Launch({Entry("QuestTryToDead", {1, 2})});
    EXPECT_EQ(quest.CurrentTargetIndex(), each.index);
    int claims = 0;
    // The cap of 5 turns a quest that stays claimable into a failed count instead of an endless
    // loop.
    for (; quest.IsClaimable() && claims < 5; ++claims) quest.GainRewardQuest();
    EXPECT_EQ(claims, each.claimsLeft);
  }
}

TEST_F(Quests, ABadFileGivesNoQuestsAndABadTitleShowsAsWritten) {
  const Json good = Entry("QuestTryToDead", {1});
  // The last three files put a good quest before a bad one: an unknown type, no targets, and a
  // money type that is refused. One bad entry must reject the whole file, so the good quest is not
  // kept either.
  for (const std::string& file : {std::string("[{"), std::string("null"), Json{good, Entry("Process", {1})}.dump(),
                                  Json{good, Entry("QuestGoCinema", {})}.dump(),
                                  Json{good, Entry("QuestSpendMoney", {1}, {{"moneyType", 0}})}.dump()}) {
    LaunchWithFile(file);
    EXPECT_TRUE(GameQuestManager::Instance()->QuestItems().empty()) << file;
    EXPECT_TRUE(Logged("Cannot read the quests"));
  }
  // The title has no argument number 3, so it is shown unformatted instead of failing the load.
  EXPECT_EQ(Launch({Entry("QuestTryToDead", {1}, {{"title", "Fall {3}"}})}).RealTitle(), "Fall {3}");
  // {0} takes the target, with its fraction kept, and {1} the readable name of enemy type 7.
  EXPECT_EQ(Launch({Entry("QuestKillZombieType", {2.5}, {{"title", "{0} {1}"}, {"enemyType", 7}})}).RealTitle(),
            "2.5 Zombie God Hammer");
}

TEST_F(Quests, TheNoticeNeverShowsItsPlateWithoutItsWords) {
  Launch({Entry("QuestTryToDead", {1})});
  GameQuestManager::Instance()->ShowQuestNotification(0, "Fall once");
  const auto notice = FindFirst<QuestNotificationAnimationController>();
  ASSERT_TRUE(notice);
  // Multiplies the tint alpha of the object with that of each ancestor, so a faded parent counts
  // against its children: 0.5 under 0.5 gives 0.25.
  const auto opacity = [](const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* each = &object; each; each = each->Parent().Get()) alpha *= each->tint.a;
    return alpha;
  };
  const auto images = notice->Object().GetComponentsInChildren<Image>();
  const auto plate = std::ranges::find(images, Sprite::Named("ui/panels/toast"), &Image::sprite);
  ASSERT_NE(plate, images.end());
  const auto texts = notice->Object().GetComponentsInChildren<Text>();
  const auto words = std::ranges::find(texts, "Fall once", &Text::text);
  ASSERT_NE(words, texts.end());

  // Without this flag, a notice that never became visible would pass the comparison in each frame.
  bool shown = false;
  // Runs frame by frame until the notice switches itself off; the limit of 10 seconds ends the
  // loop if it never does.
  for (float seconds = 0; notice->Object().IsActive() && seconds < 10; seconds += 1 / 60.f) {
    ASSERT_LE(opacity((*plate)->Object()), opacity((*words)->Object()) + 0.01f) << "at " << seconds << " s";
    shown = shown || opacity((*words)->Object()) == 1;
    Step();
  }
  EXPECT_TRUE(shown);
}

TEST_F(Quests, TheGamesOwnQuestsKeepSeparateRecordsAndHaveRisingTargets) {
  Instantiate(Template::Named("progression/quests/manager"));
  const auto& quests = GameQuestManager::Instance()->QuestItems();
  ASSERT_FALSE(quests.empty());
  std::set<std::string> keys;
  for (const auto& quest : quests) {
    // insert reports false for a key already in the set. Two quests with the same key would write
    // over each other's record.
    EXPECT_TRUE(keys.insert(quest->GetQuestDataSaveKey()).second) << quest->RealTitle();
    // Claims without any progress, simply to walk through the targets: GainRewardQuest moves on
    // even when the current target is not reached. Since last starts at 0, the first target must
    // also be above zero.
    for (float last = 0; !quest->IsRewardedAllTarget(); quest->GainRewardQuest()) {
      EXPECT_GT(quest->CurrentTargetValue(), last) << quest->RealTitle();
      last = quest->CurrentTargetValue();
      EXPECT_THAT(quest->RealTitle(), testing::Not(testing::HasSubstr("{")));
    }
  }
}

TEST_F(Quests, ARowPaysItsOwnQuestAndOnlyWhenItIsComplete) {
  // The first quest needs a death, the second can be claimed from the start, and the third has a
  // target of zero, which must not make it complete.
  Launch({Entry("QuestTryToDead", {1}, Json::object(), 1000), Entry("QuestFirstTimePlay", {1}, Json::object(), 99.6f),
          Entry("QuestGoCinema", {0}, Json::object(), 0)});
  Spawn("MenuManager: {menuPrefabs: progression/quests/menu}");
  QuestMenu::Show();
  Step(2);
  // Finds the list again on each call and picks a row by its position on screen, not by its place
  // in the file.
  const auto claim = [](int row) { FindFirst<AddComponent::List>()->Rows().at(row)->Selected(); };

  claim(2);
  claim(1);
  EXPECT_FALSE(FindFirst<QuestRewardPopup>());
  // The quest in the last row overtakes the one in the first.
  Raise<OnPlayerDead>();
  claim(0);
  // The row still pays the quest it showed when the menu opened, not the 1000 of the one that has
  // just completed. The fraction of 99.6 is dropped.
  EXPECT_EQ(MoneySystem::Instance().GetCurrentGolds(), 99);
  EXPECT_TRUE(FindFirst<QuestRewardPopup>());
  // The quest completed by the death is still waiting. Had the one with the zero target counted as
  // well, this would be 2.
  EXPECT_EQ(GameQuestManager::Instance()->GetCompletedQuestCount(), 1);
}

}  // namespace
