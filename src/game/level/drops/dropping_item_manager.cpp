/*
 * Gives items to chosen enemies as they spawn and turns them into pickups when they die. On start,
 * the manager loads the level's rules, which fill a bucket keyed by spawn number, either at once
 * or during play. A spawn moves the matching entry to the enemy's generator, and a death makes
 * that generator roll its chance and announce the drop. Generators that carry nothing special can
 * take the manager's common settings instead.
 */
#include "game/level/drops/dropping_item_manager.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/pool/spawner_manager.h"
#include "game/level/drops/data_manager.h"
#include "game/level/drops/pickups.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/flow/game_level_controller.h"
#include "game/level/waves/wave_root.h"

namespace {

// The share of the screen, at its top and at its bottom, that pickups keep out of.
constexpr float kScreenMargin = 0.1f;

DROPPING_ITEM KindOf(const Template& prefab) {
  // A prefab without a DroppingItem counts as NONE, which is announced to nobody.
  const auto item = prefab->GetComponent<DroppingItem>();
  return item ? item->Kind() : DROPPING_ITEM::NONE;
}

void AnnounceDrop(DROPPING_ITEM kind) {
  using namespace GlobalEventsTrigger;
  switch (kind) {
    case DROPPING_ITEM::HEALTH:
      return TriggerEventOnPlayerReceiveHPDrop();
    case DROPPING_ITEM::AMMO:
      return TriggerEventOnPlayerReceiveAmmoDrop();
    case DROPPING_ITEM::GOLD:
      return TriggerEventOnReceiveGoldDrop();
    case DROPPING_ITEM::RUBY:
      return TriggerEventOnReceiveRubyDrop();
    case DROPPING_ITEM::NONE:
      return;
  }
}

}  // namespace

void DroppingItemGenerator::Describe(Fields& fields) {
  fields.Optional("itemPrefabs", itemPrefabs);
  fields.Optional("droppingPosibility", droppingPosibility);
  fields.Optional("itemValue", itemValue);
  fields.Optional("overridenCommonSettings", overrideCommonSettings);
}

void DroppingItemGenerator::OnEnable() {
  const auto manager = DroppingItemManager::Instance();
  // An item assigned by a rule must not be replaced by the common settings, so a carrying
  // generator leaves early.
  if (isCarrying || !manager || !manager->Governs(*this)) return;
  itemPrefabs = manager->itemPrefabs;
  droppingPosibility = manager->droppingPosibility;
}

void DroppingItemGenerator::OnDisable() {
  // Keeps a reused enemy from dropping the same item again. The flag stays set, so enabling it
  // does not bring in the common prefabs either.
  if (isCarrying) itemPrefabs.clear();
}

void DroppingItemGenerator::Carry(std::vector<Template> prefabs, float chance, float value) {
  itemPrefabs = std::move(prefabs);
  droppingPosibility = chance;
  itemValue = value;
  // From here on OnEnable leaves these values alone.
  isCarrying = true;
}

void DroppingItemGenerator::Generate(Vec2 position) {
  if (itemPrefabs.empty()) return;
  // With a chance of 0.25 a roll of 0.2 makes a pickup and a roll of 0.3 does not.
  if (Random::Value() <= droppingPosibility) {
    const auto pickup = SpawnerManager::Instance()->Instantiate(Random::Pick(itemPrefabs), position);
    pickup->GetComponent<DroppingItem>()->SetItemValue(itemValue);
  }
  // Announced whatever the roll gave, because the health and ammunition rules wait for this before
  // they queue their next item. The first prefab stands for the whole list; a list filled by a
  // rule holds a single kind.
  AnnounceDrop(KindOf(itemPrefabs.front()));
}

void DroppingItemManager::Describe(Fields& fields) {
  InstanceManager::Describe(fields);
  fields.Required("itemPrefabs", itemPrefabs);
  fields.Optional("droppingPosibility", droppingPosibility);
  fields.Optional("lifeTime", lifeTime);
  fields.Optional("intervalItemDelayUsing", intervalItemDelayUsing);
}

void DroppingItemManager::OnStart() {
  const auto waves = GameLevelController::Instance()->GetCurrentLevelWave();
  // Without waves, or with a boss among them, no listener is added and no rule is loaded, so the
  // bucket plays no part in the level.
  if (!waves || waves->HasBoss()) return;
  EventManager::Instance().AddListener(this, &DroppingItemManager::LoadSpawnedEnemy);
  EventManager::Instance().AddListener(this, &DroppingItemManager::DropAtDeath);
  EventManager::Instance().AddListener(this, &DroppingItemManager::EmptyBucket);
  // Has to be set before the rules are initialised: the currency rule queues its items right then,
  // and the bucket's limit depends on this number.
  totalZombies = waves->TotalZombies();
  _dropItemLogics = DataManager::Instance().GetDropItemLogics(PlayerPrefsManager::GetSelectedStage(),
                                                              PlayerPrefsManager::GetSelectedLevel());
  for (const auto& logic : _dropItemLogics) logic->Init();
  Log::Info("Load {} drop item logics success!", _dropItemLogics.size());
}

DroppingItemManager::Queueing DroppingItemManager::AddDropItemToWaitingBucket(int index,
                                                                              const ItemDropInformation& information) {
  if (IsBucketOfDropItemsFull()) return Queueing::BucketFull;
  // An entry already under this number stays as it is, and the caller learns that it must try
  // another.
  return waitForDropItemsBucket.emplace(index, information).second ? Queueing::Queued : Queueing::Taken;
}

bool DroppingItemManager::IsBucketOfDropItemsFull() const {
  // With 20 zombies the bucket is full at 19 items. The signed size matters when there are no
  // zombies: the limit is then -1, which an unsigned comparison would turn into a huge number.
  const bool isFull = std::ssize(waitForDropItemsBucket) >= totalZombies - 1;
  if (isFull) Log::Error("Waiting drop item bucket is full!");
  return isFull;
}

std::vector<Template> DroppingItemManager::GetItemsDropPrefab(DROPPING_ITEM type) const {
  // Filters a copy, so the manager's own list stays whole. If nothing matches, the result is
  // empty, and the enemy then neither drops nor announces anything.
  std::vector<Template> ofKind = itemPrefabs;
  std::erase_if(ofKind, [type](const Template& prefab) { return KindOf(prefab) != type; });
  return ofKind;
}

void DroppingItemManager::AddDropItemToEnemy(BaseEnemy& enemy, const ItemDropInformation& information) const {
  auto generator = enemy.GetComponent<DroppingItemGenerator>();
  if (!generator) generator = enemy.Object().AddComponent<DroppingItemGenerator>();
  // Comes after the generator is found or added, so it replaces any common settings that enabling
  // filled in.
  generator->Carry(GetItemsDropPrefab(information._type), information._chance,
                   static_cast<float>(information._amounts));
}

void DroppingItemManager::LoadSpawnedEnemy(const OnWaveRootSpawnEnemy& event) {
  // Taking the entry out frees its place in the bucket and hands each item over once. A number
  // that nobody reserved gives an empty handle, and the enemy is left unchanged.
  if (const auto waiting = waitForDropItemsBucket.extract(event._totalZombieSpawned)) {
    AddDropItemToEnemy(*event._enemy, waiting.mapped());
  }
}

void DroppingItemManager::DropAtDeath(const OnEnemyDead& event) {
  const auto generator = event.deadEnemy->GetComponent<DroppingItemGenerator>();
  if (!generator) return;
  const auto camera = Camera::Main();
  Vec2 onScreen = camera->WorldToScreen(event.deadEnemy->Position());
  // Only the height is limited. On a screen 1000 high, a death at 1050 drops its pickup at 900,
  // and one at 40 drops it at 100.
  onScreen.y = std::clamp(onScreen.y, Screen::Size().y * kScreenMargin, Screen::Size().y * (1 - kScreenMargin));
  generator->Generate(camera->ScreenToWorld(onScreen));
}
