/*
 * Decides which zombies will carry items, by reserving spawn numbers in the bucket of
 * DroppingItemManager. Init fetches the wave and registers listeners. The currency rule then
 * reserves random numbers at once, while the others wait for events on health, reloads or
 * sub-waves. Health and ammunition share a cycle: queue one item, wait until its drop is
 * announced, then move on to the next.
 */
#include "game/level/drops/drop_item_logic.h"

#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/level/drops/dropping_item_manager.h"
#include "game/level/flow/game_level_controller.h"
#include "game/level/waves/wave_root.h"
#include "game/player/equipment/player_equipment_container.h"
#include "game/player/weapons/projectile_guns.h"

using enum DroppingItemManager::Queueing;

namespace {

// One allowance for all the items of a rule, not for each.
constexpr int kMostCurrencyDraws = 200;

void LogItems(const std::vector<ItemDropInformation>& items, std::string_view when) {
  for (const auto& item : items) {
    Log::Info("{} x{} with chance {} {}", EnumName(item._type), item._amounts, item._chance, when);
  }
}

}  // namespace

std::vector<Ref<BaseWeapon>> GunsWithLimitedAmmo() {
  std::vector<Ref<BaseWeapon>> guns;
  for (const auto& object : PlayerEquipmentContainer::Instance()->activeGuns) {
    const auto gun = object ? object->GetComponent<BaseWeapon>() : nullptr;
    if (gun && !gun.As<Weapon_M4A1>()) guns.push_back(gun);
  }
  return guns;
}

void DropItemLogicBase::Init() {
  // The wave comes before the listeners, since handlers use it to work out spawn numbers.
  _currentWave = GameLevelController::Instance()->GetCurrentLevelWave();
  RegisterListener();
}

void DropItemLogicBase::QueueAtNextSpawn(const ItemDropInformation& item, int skipped) const {
  // With 12 zombies spawned and 3 to skip, this starts at 16 and goes on to 17 if 16 is taken. A
  // full bucket also ends the search, and the item is then not queued.
  int number = _currentWave->GetTotalZombieBorned() + skipped + 1;
  while (DroppingItemManager::Instance()->AddDropItemToWaitingBucket(number, item) == Taken) ++number;
}

void DropItemLogicCurrency::Init() {
  DropItemLogicBase::Init();
  const auto manager = DroppingItemManager::Instance();
  const int totalZombies = _currentWave->TotalZombies();
  int drawsLeft = kMostCurrencyDraws;
  for (const auto& item : _informations) {
    // Tested before each item, because the rules of a level share one bucket and each item queued
    // brings it closer to its limit.
    if (manager->IsBucketOfDropItemsFull()) return;
    // Random draws need plenty of free numbers, so ten items ask for at least twenty zombies.
    if (totalZombies < 2 * std::ssize(_informations))
      return Log::Error("Total zombie is less than currency drop items!");
    do {
      if (drawsLeft-- == 0) return Log::Error("Drop Item Currency Infinity Loop found!");
    } while (manager->AddDropItemToWaitingBucket(Random::Range(1, totalZombies), item) == Taken);
  }
}

void DropItemLogicCurrency::DebugAllItems() const { LogItems(_informations, "from a random zombie"); }

void DropItemLogicOnNeed::RegisterListener() {
  // A revival allows the current item to be queued again, even if the earlier one has not dropped.
  // The index does not move.
  EventManager::Instance().AddListener(this, &DropItemLogicOnNeed::Rearm);
}

void DropItemLogicOnNeed::QueueNextItem() {
  // Further low readings do nothing while an item is on its way, nor after the last item has been
  // used.
  if (!IsActive || currentItemIndex >= _informations.size()) return;
  QueueAtNextSpawn(_informations[currentItemIndex]);
  IsActive = false;
}

void DropItemLogicOnNeed::FinishItem() {
  // Runs when a drop is announced, which the manager does even if the chance roll produced no
  // pickup. A failed roll therefore uses up the item.
  IsActive = true;
  ++currentItemIndex;
}

void DropItemLogicHealth::RegisterListener() {
  DropItemLogicOnNeed::RegisterListener();
  EventManager::Instance().AddListener(this, &DropItemLogicHealth::CheckHealth);
  EventManager::Instance().AddListener(this, &DropItemLogicHealth::OnDropped);
}

void DropItemLogicHealth::CheckHealth(const OnPlayerHealthChange& event) {
  // The limit is included: at 0.5, exactly half of the health is enough.
  if (event.currentHealth / event.maxHealth <= _healthPercentToDropHPItem) QueueNextItem();
}

void DropItemLogicHealth::DebugAllItems() const {
  LogItems(_informations, fmt::format("at {} of the health", _healthPercentToDropHPItem));
}

void DropItemLogicAmmo::RegisterListener() {
  DropItemLogicOnNeed::RegisterListener();
  EventManager::Instance().AddListener(this, &DropItemLogicAmmo::CountStartingClips);
  EventManager::Instance().AddListener(this, &DropItemLogicAmmo::CheckClips);
  EventManager::Instance().AddListener(this, &DropItemLogicAmmo::OnDropped);
}

void DropItemLogicAmmo::CountStartingClips(const OnShowUpReadyEnd&) {
  CalculateCurrentBackPackAmmo();
  // Fixes the amount that later counts are compared with, so it has to be taken before the reloads
  // begin.
  maxBackPackAmmo = currentBackPackAmmo;
}

void DropItemLogicAmmo::CheckClips(const Event_WeaponReloaded& event) {
  // A reload uses up one clip, except on a Weapon_M4A1. From 8 starting clips, the fourth such
  // reload leaves 0.5 and meets the default limit.
  if (!event.weapon.As<Weapon_M4A1>()) --currentBackPackAmmo;
  if (Fraction(currentBackPackAmmo, maxBackPackAmmo) <= _ammoPercentToDrop) QueueNextItem();
}

void DropItemLogicAmmo::OnDropped(const OnPlayerReceiveAmmoDrop&) {
  // Counts the guns afresh, because the running count only goes down between drops.
  CalculateCurrentBackPackAmmo();
  FinishItem();
}

void DropItemLogicAmmo::CalculateCurrentBackPackAmmo() {
  currentBackPackAmmo = 0;
  for (const auto& gun : GunsWithLimitedAmmo()) currentBackPackAmmo += gun->RestClip();
}

void DropItemLogicAmmo::DebugAllItems() const {
  LogItems(_informations, fmt::format("at {} of the clips", _ammoPercentToDrop));
}

void DropItemLogicExactWave::RegisterListener() {
  EventManager::Instance().AddListener(this, &DropItemLogicExactWave::CheckSubWave);
}

void DropItemLogicExactWave::CheckSubWave(const OnSubWaveChange& event) {
  const auto& [wave, subWave, skipped] = exactWaveInformation;
  // The game's indices start at 0 and the table's at 1, so wave index 1 with sub-wave index 0
  // matches wave 2, sub-wave 1. The flag keeps the item from being queued twice.
  if (IsActived || wave != _currentWave->CurrentWaveIndex() + 1 || subWave != event.currentSubWaveIndex + 1) return;
  QueueAtNextSpawn(information, skipped);
  IsActived = true;
}

void DropItemLogicExactWave::DebugAllItems() const {
  LogItems({information},
           fmt::format("in wave {}, sub-wave {}", exactWaveInformation.wave, exactWaveInformation.subWave));
}
