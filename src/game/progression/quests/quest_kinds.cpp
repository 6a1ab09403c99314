/*
 * Defines what moves the counter of each kind of quest, and builds the right kind for an entry of
 * the quest file. ReadQuest picks the class by "$type"; once the quest is started, its
 * RegisterListeners subscribes to game events through Hear. Some kinds add to their own saved
 * counter with Count, while the total-kill and upgrade quests read a value stored elsewhere and
 * only watch for the event that reaches the target. Count saves only on reaching the target, so
 * the counting kinds also call SaveQuestItemData, either at once or when the level or mini-game
 * ends.
 */
#include "game/progression/quests/quest_kinds.h"

#include <map>

#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/helpers/text.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/enemies/damage.h"
#include "game/player/equipment/item_records.h"
#include "game/player/equipment/level_save_keys.h"
#include "game/progression/json_enum.h"
#include "game/progression/quests/game_quest_manager.h"

namespace {

using Json = nlohmann::json;

bool IsPastIntro() { return GameQuestManager::IsCanCalculateProgress(); }

// In every scene, for as long as the manager, and so the quest, lives.
template <class Event, class Handler>
void Hear(Handler handler) {
  // The listener is registered in the manager's name, so the manager's instance must exist before
  // a quest is started. Handlers capture a bare pointer to their quest, which holds because the
  // manager owns the quests.
  EventManager::Instance().AddListener<Event>({GameQuestManager::Instance().Get(), std::move(handler)}, true);
}

// A quest about one member of an enumeration, such as a gun or a kind of zombie.
template <class Subject>
class QuestAbout : public BaseQuestInfoItem {
 protected:
  // A missing key throws here, which makes ReadQuests give up the whole file.
  QuestAbout(const Json& entry, const char* key)
      : BaseQuestInfoItem(entry), subject(EnumFromJson<Subject>(entry.at(key))) {}

  // Part of the save key, so for the subject Gold the key ends in "_Gold_SAVE". Renaming an
  // enumerator changes the key, and progress saved under the old one is no longer found.
  std::string KeySuffix() const override { return "_" + EnumName(subject); }

  const Subject subject;
};

// Complete from the first start of the game, with no notice.
class QuestFirstTimePlay : public BaseQuestInfoItem {
  using BaseQuestInfoItem::BaseQuestInfoItem;

  std::string RealTitle() const override { return title; }
  void Start() override {
    // Later starts stop here. The progress is set directly because HandleReachedTargetValue would
    // show a notice.
    if (IsCompleteCurrentTarget()) return;
    SetCurrentProgress(1);
    SaveQuestItemData();
  }
};

// Videos watched while a reward waits do not count.
class QuestGoCinema : public BaseQuestInfoItem {
  using BaseQuestInfoItem::BaseQuestInfoItem;

  // With targets 3 and 5, the counter stops at 3 until the reward is claimed, then goes on to 4.
  // Each video is saved at once, since Count alone would keep it only in memory until the target
  // is reached.
  void RegisterListeners() override {
    Hear<OnWatchCinemaComplete>([this](const auto&) {
      if (IsCompleteCurrentTarget()) return;
      Count();
      SaveQuestItemData();
    });
  }
};

// Follows the manager's total, which is stored only after it has been announced.
class QuestKillTotalZombies : public BaseQuestInfoItem {
  using BaseQuestInfoItem::BaseQuestInfoItem;

  // The manager's total is the real progress; the value in the quest's own record is just a copy,
  // refreshed at each start and when a target is reached.
  float GetCurrentProgress() const override { return PlayerPrefsManager::GetTotalZombiesKilled(); }
  void Start() override {
    SetCurrentProgress(GetCurrentProgress());
    SaveQuestItemData();
  }
  void RegisterListeners() override {
    Hear<OnTotalZombieKilledChange>([this](const auto& event) {
      // For a target of 100, the event with 100 arrives while 99 is still stored, so the quest is
      // not yet complete and the notice is shown. The event with 101 finds 100 stored and stops
      // here. A next target that the total has already passed therefore brings no notice.
      if (!IsPastIntro() || IsCompleteCurrentTarget() || event.CurrentKills < CurrentTargetValue()) return;
      SetCurrentProgress(event.CurrentKills);
      HandleReachedTargetValue();
    });
  }
};

// Kills count in memory and are written once, when the mini-game ends. There is no check for the
// intro here.
class QuestKillZombieMiniGame : public BaseQuestInfoItem {
  using BaseQuestInfoItem::BaseQuestInfoItem;

  void RegisterListeners() override {
    Hear<OnMiniGamePelkinZombieDead>([this](const auto&) { Count(); });
    Hear<OnMiniGamePelkinEnd>([this](const auto&) { SaveQuestItemData(); });
  }
};

// Counts the deaths whose `detail` is the subject.
template <class Subject, Subject EnemyDeadInfomation::* detail>
class KillQuest : public QuestAbout<Subject> {
  using QuestAbout<Subject>::QuestAbout;

  // The pointer to member chooses which detail of a death is compared, so both kinds of kill quest
  // share this code. Members of the base need "this->" because the base depends on a template
  // parameter.
  void RegisterListeners() override {
    Hear<OnEnemyDead>([this](const auto& event) {
      if (IsPastIntro() && event.deadInfomation.*detail == this->subject) this->Count();
    });
    // Keeps the kills of a level that ended short of the target; without this they would be gone
    // at the next start.
    Hear<OnGamePlayEnding>([this](const auto&) {
      if (IsPastIntro()) this->SaveQuestItemData();
    });
  }
  std::vector<std::string> TitleArguments() const override {
    std::string name = EnumName(this->subject);
    // Enumerators cannot hold spaces, so a name such as A_B is shown as "A B".
    std::ranges::replace(name, '_', ' ');
    return {fmt::to_string(this->CurrentTargetValue()), name};
  }
};

// The key only says where the subject stands in the entry. The template arguments decide which
// detail of the death it is compared with.
class QuestKillZombieType : public KillQuest<EnemyType, &EnemyDeadInfomation::enemyType> {
 public:
  explicit QuestKillZombieType(const Json& entry) : KillQuest(entry, "enemyType") {}
};

class QuestKillZombiesWithWeapon : public KillQuest<DamageableWeapon, &EnemyDeadInfomation::lastDamagedWeapon> {
 public:
  explicit QuestKillZombiesWithWeapon(const Json& entry) : KillQuest(entry, "damageableWeapon") {}
};

// Wins of one level without a hit. Those made while a reward waits do not count.
class QuestNoHurtCompleteStage : public BaseQuestInfoItem {
 public:
  // Both keys must be present and numeric, or the conversion throws.
  explicit QuestNoHurtCompleteStage(const Json& entry)
      : BaseQuestInfoItem(entry), stage(entry.at("stage")), level(entry.at("level")) {}

 private:
  void RegisterListeners() override {
    Hear<OnPlayerCompleteStageLevel>([this](const auto& event) {
      if (!IsPastIntro() || event.IsHurt || IsCompleteCurrentTarget()) return;
      // The stage and level come from the player's current selection, not from the event, so the
      // selection must still be the level just won when the event is sent.
      if (PlayerPrefsManager::GetSelectedStage() != stage || PlayerPrefsManager::GetSelectedLevel() != level) return;
      Count();
      SaveQuestItemData();
    });
  }
  // Stage 2, level 5 gives "_Stage2_Level5". Without it, all quests of this kind would share one
  // record.
  std::string KeySuffix() const override { return fmt::format("_Stage{}_Level{}", stage, level); }
  std::vector<std::string> TitleArguments() const override { return {std::to_string(stage), std::to_string(level)}; }

  const int stage;
  const int level;
};

// Every step of every combo counts.
class QuestReachCombos : public BaseQuestInfoItem {
  using BaseQuestInfoItem::BaseQuestInfoItem;

  // The counter is a sum over all combos, not the longest one, and it is saved when the level
  // ends.
  void RegisterListeners() override {
    Hear<OnComboChange>([this](const auto&) {
      if (IsPastIntro()) Count();
    });
    Hear<OnGamePlayEnding>([this](const auto&) { SaveQuestItemData(); });
  }
};

class QuestSpendMoney : public QuestAbout<MoneyType> {
 public:
  explicit QuestSpendMoney(const Json& entry) : QuestAbout(entry, "moneyType") {}

 private:
  void RegisterListeners() override {
    const auto countSpending = [this](const auto& event) {
      // Income is left out. Spending arrives as a negative change, so -50 adds 50 to the counter.
      if (event.changeAmounts > 0) return;
      Count(-static_cast<float>(event.changeAmounts));
      SaveQuestItemData();
    };
    // One generic handler serves both event types, and only the one for the quest's currency is
    // registered. A further currency would need its own line here, or its quests would never
    // count.
    if (subject == MoneyType::Gold) Hear<OnGoldChange>(countSpending);
    if (subject == MoneyType::Ruby) Hear<OnRubyChange>(countSpending);
  }
  std::vector<std::string> TitleArguments() const override {
    return {TextUtil::N0(CurrentTargetValue()), EnumName(subject)};
  }
};

// Deaths in the intro count too, and each is saved at once.
class QuestTryToDead : public BaseQuestInfoItem {
  using BaseQuestInfoItem::BaseQuestInfoItem;

  void RegisterListeners() override {
    Hear<OnPlayerDead>([this](const auto&) {
      Count();
      SaveQuestItemData();
    });
  }
};

// Follows the stored level of the item that records of class Infor describe.
template <class Infor>
class UpgradeQuest : public QuestAbout<decltype(Infor::type)> {
  using QuestAbout<decltype(Infor::type)>::QuestAbout;

  float GetCurrentProgress() const override { return PlayerPrefsManager::GetInt(LevelKeyOf(this->subject)); }
  // Sets the flag afresh for each new target. With targets 3 and 5 and the item already at level
  // 6, claiming the first sets it at once, so later upgrades show no notice for the second.
  void RefreshCurrentTargetData() override { _isCompleteOnRuntime = this->IsCompleteCurrentTarget(); }
  void Start() override {
    this->SetCurrentProgress(GetCurrentProgress());
    this->SaveQuestItemData();
  }
  void RegisterListeners() override {
    Hear<OnUpgradeSuccess>([this](const auto& event) {
      // Items and weapons share this event. The cast gives null for a record of the other class,
      // so its type is never compared with this quest's subject.
      const auto* item = dynamic_cast<const Infor*>(&event.baseInfor);
      if (!item || item->type != this->subject) return;
      // For a target of 5, the upgrade to 4 stops at the second test, the upgrade to 5 passes and
      // sets the flag, and the upgrade to 6 stops at the flag.
      if (_isCompleteOnRuntime || event.currentLevel < this->CurrentTargetValue()) return;
      _isCompleteOnRuntime = true;
      this->SetCurrentProgress(event.currentLevel);
      this->HandleReachedTargetValue();
    });
  }

  // The level is stored before it is announced, so only this tells the upgrade that reaches a target from later ones.
  bool _isCompleteOnRuntime = false;
};

class QuestUpgradeItem : public UpgradeQuest<BaseItemInfor> {
 public:
  explicit QuestUpgradeItem(const Json& entry) : UpgradeQuest(entry, "itemType") {}
};

class QuestUpgradeWeapon : public UpgradeQuest<BaseWeaponInfor> {
 public:
  explicit QuestUpgradeWeapon(const Json& entry) : UpgradeQuest(entry, "weaponType") {}
};

// Gives each kind a builder with the same signature as ReadQuest, so that the table can hold plain
// function pointers.
template <class Kind>
std::unique_ptr<BaseQuestInfoItem> Make(const Json& entry) {
  return std::make_unique<Kind>(entry);
}

}  // namespace

std::unique_ptr<BaseQuestInfoItem> ReadQuest(const Json& entry) {
  // Built at the first call and kept. A new kind has to be added here under the exact name that
  // the quest file uses in "$type".
  static const std::map<std::string, decltype(&ReadQuest)> kKinds{
      {"QuestFirstTimePlay", Make<QuestFirstTimePlay>},
      {"QuestGoCinema", Make<QuestGoCinema>},
      {"QuestKillTotalZombies", Make<QuestKillTotalZombies>},
      {"QuestKillZombieMiniGame", Make<QuestKillZombieMiniGame>},
      {"QuestKillZombieType", Make<QuestKillZombieType>},
      {"QuestKillZombiesWithWeapon", Make<QuestKillZombiesWithWeapon>},
      {"QuestNoHurtCompleteStage", Make<QuestNoHurtCompleteStage>},
      {"QuestReachCombos", Make<QuestReachCombos>},
      {"QuestSpendMoney", Make<QuestSpendMoney>},
      {"QuestTryToDead", Make<QuestTryToDead>},
      {"QuestUpgradeItem", Make<QuestUpgradeItem>},
      {"QuestUpgradeWeapon", Make<QuestUpgradeWeapon>},
  };
  // An entry without "$type" becomes a plain quest, which has targets and rewards but no listener
  // to move its counter.
  if (!entry.contains("$type")) return Make<BaseQuestInfoItem>(entry);
  const auto kind = kKinds.find(QuestTypeName(entry));
  if (kind == kKinds.end()) throw std::invalid_argument("unknown quest type " + QuestTypeName(entry));
  return kind->second(entry);
}
