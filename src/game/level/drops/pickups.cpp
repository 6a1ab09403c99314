/*
 * Runs a pickup from the moment it is enabled until it goes back to the pool. Enabling starts the
 * virtual Execute routine, which in the base waits, calls Use, plays the sound and, after
 * lifeTime, returns the object. Health takes effect in Use, while ammo is given on enabling. Gold
 * and ruby replace the routine: they first book their value as a debt with the level and pay it
 * from a callback handed to the flying coin.
 */
#include "game/level/drops/pickups.h"

#include "engine/animation/animator.h"
#include "game/core/events.h"
#include "game/core/finder.h"
#include "game/core/pool/spawner_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/drops/coins.h"
#include "game/level/drops/dropping_item_manager.h"
#include "game/level/flow/game_play_manager.h"
#include "game/player/player_controller.h"
#include "game/player/weapons/projectile_guns.h"

namespace {

// Rounds down but never gives less than 1: a share of 0.25 of 10 is 2.5 and gives 2, while 0.1 of
// 5 is 0.5 and still gives 1.
int ShareOf(int whole, float share) { return std::max(TruncateToInt(share * static_cast<float>(whole)), 1); }

}  // namespace

void DroppingItem::Describe(Fields& fields) {
  PowerUpItem::Describe(fields);
  fields.Optional("intervalDelayUsing", intervalDelayUsing);
  fields.Optional("lifeTime", lifeTime);
  fields.Optional("sound", sound);
}

void DroppingItem::OnEnable() {
  // The common settings must be copied before the routine starts, since Execute reads both. With
  // no manager, or with overrideCommonSettings set, the pickup keeps its own values.
  if (const auto manager = DroppingItemManager::Instance(); manager && manager->Governs(*this)) {
    lifeTime = manager->lifeTime;
    intervalDelayUsing = manager->intervalItemDelayUsing;
  }
  StartRoutine(Execute());
}

Routine DroppingItem::Execute() {
  co_await Seconds(intervalDelayUsing);
  Use();
  SoundManager::Instance()->PlaySound(sound);
  if (const auto animator = GetComponent<Animator>()) animator->Play("dropping_item");
  co_await Seconds(lifeTime);
  SpawnerManager::Instance()->Destroy(Object());
}

void HealthDroppingItem::Describe(Fields& fields) {
  DroppingItem::Describe(fields);
  fields.Optional("bonusHeathPercent", bonusHeathPercent);
}

// The sum is handed over uncapped: a hero at 80 of 100 with a share of 0.5 makes SetHealth receive
// 130.
void HealthDroppingItem::Use() {
  if (const auto hero = Finder::Instance()->playerController())
    hero->SetHealth(hero->Health() + bonusHeathPercent * hero->maxHealth);
}

void AmmoDroppingItem::Describe(Fields& fields) {
  DroppingItem::Describe(fields);
  fields.Required("bonusClipPercent", bonusClipPercent);
  fields.Required("bonusAmmoInClipPercent", bonusAmmoInClipPercent);
}

void AmmoDroppingItem::OnEnable() {
  // The base routine still runs for the sound and the return to the pool; the Use it calls is the
  // empty one of PowerUpItem.
  DroppingItem::OnEnable();
  for (const auto& gun : GunsWithLimitedAmmo()) {
    if (gun.As<Weapon_Rocket>() || gun.As<Weapon_SawBlade>()) {
      gun->AddBonusAmmoInClip(ShareOf(gun->ammoInClip, bonusAmmoInClipPercent));
    } else {
      // Whole clips are added, counted in rounds: 0.25 of 10 clips is 2, which at 30 rounds a clip
      // adds 60.
      gun->currentAmmo += ShareOf(gun->maxClip, bonusClipPercent) * gun->ammoInClip;
      GlobalEventsTrigger::OnWeaponChangedAmmoTrigger(gun);
    }
  }
}

void GoldDroppingItem::Describe(Fields& fields) {
  DroppingItem::Describe(fields);
  fields.Required("coinItemPrefab", coinItemPrefab);
  fields.Optional("coinItemNumbers", coinItemNumbers);
  fields.Optional("bonusGold", bonusGold);
  fields.Optional("burstDuration", burstDuration);
}

// Neither intervalDelayUsing nor lifeTime counts here; burstDuration alone sets how long the
// object stays after the burst.
Routine GoldDroppingItem::Execute() {
  // Its value and its place are given after it is activated.
  co_await EndOfFrame();
  SoundManager::Instance()->PlaySound(sound);
  CreateCoinItems(coinItemNumbers);
  co_await Seconds(burstDuration);
  SpawnerManager::Instance()->Destroy(Object());
}

void GoldDroppingItem::CreateCoinItems(int amount) {
  const auto level = Finder::Instance()->gamePlayerManager();
  // An amount of 0 or less has to leave here, before the division below.
  if (!level || amount <= 0) return;
  const int goldPerCoin = bonusGold / amount;
  for (int i = 0; i < amount; ++i) {
    // Each coin has its own debt, and its callback captures no pointer to the pickup, so it can
    // pay after the bag has gone back to the pool.
    const int debt = level->Owe(goldPerCoin, 0);
    const auto coin = SpawnerManager::Instance()->Instantiate(coinItemPrefab, Position());
    coin->GetComponent<CoinItemFly>()->Active([level, debt] { level->Pay(debt); });
  }
}

void RubyDroppingItem::Describe(Fields& fields) {
  DroppingItem::Describe(fields);
  fields.Optional("bonusRubys", bonusRubys);
}

Routine RubyDroppingItem::Execute() {
  // Its value is given after it is activated.
  co_await EndOfFrame();
  SoundManager::Instance()->PlaySound(sound);
  // Booked before the flight starts, so that Use has a debt to pay on arrival.
  if (const auto level = Finder::Instance()->gamePlayerManager()) debt = level->Owe(0, bonusRubys);
  MoveToRubyUI({this, &RubyDroppingItem::Use});
}

void RubyDroppingItem::MoveToRubyUI(Delegate<> callback) { GetComponent<Coin>()->FlyToRubyCounter(callback); }

void RubyDroppingItem::Use() {
  if (const auto level = Finder::Instance()->gamePlayerManager()) level->Pay(debt);
}

// Like any pickup, it gives nothing once the pool has taken it back.
void RubyDroppingItem::OnDisable() {
  if (const auto level = Finder::Instance()->gamePlayerManager()) level->CancelDebt(debt);
}
