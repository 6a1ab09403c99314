/*
 * Gives every event its own small struct, and offers plain functions that raise many of them. The
 * struct's type is the event, which is why several have no fields at all: their arrival is the
 * whole message. Data flows one way, from the code that raises a record to the listeners
 * registered with EventManager. Some records, such as OnLocalizationChange, have no function below
 * and are handed to EventManager directly by the code that owns the change.
 */
#pragma once

#include "game/core/event_manager.h"

// The records that travel on the bus. A listener must not keep one, or a reference in it, beyond its call.

class BaseEnemy;
// The records hold these types only through Ref or by reference, so forward declarations are
// enough and users of the bus need not include the gameplay headers.
class BaseWeapon;
class Dialog;
class InGameItemSlot;
class Menu;
struct BaseInfor;
struct BaseWeaponInfor;
struct EnemyDeadInfomation;
struct NativeAdAssets;
struct SubWave;

// Enemies and waves

struct EnemySpawn {
  Ref<BaseEnemy> enemy;
};
struct OnEnemyDead {
  Ref<BaseEnemy> deadEnemy;
  // Refers to the raiser's own object. A listener that needs the details later must copy them out
  // during the call.
  const EnemyDeadInfomation& deadInfomation;
};
struct OnWaveRootSpawnEnemy {
  Ref<BaseEnemy> _enemy;
  int _totalZombieSpawned = 0;
};
struct OnWaveProgressChanged {
  float newProgress = 0;
  float minIntervalWaves = 0;
};
// A reference member has no default, so this record cannot be built without a sub-wave, nor can
// one be assigned over another.
struct OnSubWaveChange {
  const SubWave& subWave;
  int currentSubWaveIndex = 0;
};
struct OnBossHealthChange {
  float maxHealth = 0;
  float currentHeath = 0;
};

// The player. A change is negative for damage.

struct OnPlayerHealthChange {
  float maxHealth = 0;
  float currentHealth = 0;
  // Supplied by the raiser along with the other two, and nothing here checks that the three agree.
  // A hit of 20 on a full 100 would be sent as 100, 80, -20.
  float changeValue = 0;
};
struct OnPlayerShieldChange {
  float maxShield = 0;
  float currentShield = 0;
  float changeValue = 0;
};
struct OnPlayerDead {};
struct OnReviveSuccess {};

// The course of a level

struct OnGamePlayStart {};
struct OnShowUpReadyEnd {};
struct OnGamePlayEnding {};
struct OnPlayerCompleteStageLevel {
  bool IsHurt = false;
};
struct OnComboChange {
  int currentCombo = 0;
};
// Both counts travel as floats, which hold whole numbers exactly up to 16,777,216.
struct OnTotalZombieKilledChange {
  float CurrentKills = 0;
  float ChangeValue = 0;
};

// Weapons

struct Event_WeaponSwitching {
  Ref<BaseWeapon> weapon;
};
struct Event_WeaponReloaded {
  Ref<BaseWeapon> weapon;
};
struct Event_WeaponChangedAmmo {
  Ref<BaseWeapon> weapon;
};
struct OnWeaponAttack {
  Ref<BaseWeapon> weapon;
};
struct OnSupportMissileCall {
  bool isCompleted = false;
};
struct OnGrenadeFullCharged {
  Ref<InGameItemSlot> itemSlot;
};

// Drops, raised as they are generated

struct OnPlayerReceiveHPDrop {};
struct OnPlayerReceiveAmmoDrop {};
struct OnReceiveGoldDrop {};
struct OnReceiveRubyDrop {};

// Money and equipment. A change is the one that was asked for, even where the balance was clamped.

struct OnGoldChange {
  // Do not work out the old balance from these two. If 50 is asked of a balance of 30 and the
  // result is clamped at 0, the record holds -50 and 0, which would suggest 50 instead of 30.
  int changeAmounts = 0;
  int currentTotalGolds = 0;
};
struct OnRubyChange {
  int changeAmounts = 0;
  int currentTotalRubys = 0;
};
struct OnUpgradeSuccess {
  int currentLevel = 0;
  // Must be given whenever the record is built, although the level before it has a default.
  const BaseInfor& baseInfor;
};
struct OnWeaponEquipChange {
  const BaseWeaponInfor& weaponInfor;
  bool isEquiped = false;
};

// Settings

struct OnSoundVolumeChange {
  float currentVolume = 0;
};
struct OnMusicVolumeChange {
  float currentVolume = 0;
};
// Raised once the new language's table has been loaded, so a listener can fetch its texts again at
// once.
struct OnLocalizationChange {};
struct OnRemoteConfigLoaded {};

// Menus, the mini-game and ads

struct OnMainMenuVisible {};
struct OnMainMenuInvisible {};
struct Event_MenuOpened {
  Ref<Menu> menu;
};
struct Event_DialogOpened {
  Ref<Dialog> dialog;
};
struct EventDailyBonusDone {};
struct OnWatchCinemaComplete {};
struct OnMiniGamePelkinZombieDead {};
struct OnMiniGamePelkinEnd {};
struct OnNativeAdLoaded {
  const NativeAdAssets& data;
};

// Each builds one record and raises it.
namespace GlobalEventsTrigger {

void OnZombieSpawnTrigger(Ref<BaseEnemy> zombie);
void TriggerEventOnZombieDead(Ref<BaseEnemy> zombie, const EnemyDeadInfomation& infomation);
// Takes the count first, unlike the record it fills. The same goes for the index in
// TriggerEventOnSubwaveChange.
void TriggerEventOnWaveRootSpawnEnemy(int totalZombieSpawned, Ref<BaseEnemy> enemy);
void TriggerEventOnWaveChanged(float progress, float intervalWaves);
void TriggerEventOnSubwaveChange(int currentSubwaveIndex, const SubWave& subWave);
void TriggerEventBossHealthChange(float maxHealth, float currentHealth);
void TriggerEventOnPlayerHealthChange(float maxHealth, float currentHealth, float changeValue);
void TriggerEventOnPlayerShieldChange(float maxShield, float currentShield, float changeValue);
void TriggerEventOnPlayerDead();
void TriggerEventOnReviveSuccess();
void TriggerEventOnPlayerCompleteStage(bool isHurt);
void TriggerEventOnGamePlayStart();
void TriggerEventOnGameShowUpReadyEnd();
void TriggerEventOnGamePlayEnding();
void TriggerEventOnTotalZombieKilledChange(float currentKills, int changeValue);
void OnSwitchGunTrigger(Ref<BaseWeapon> newWeapon);
void OnWeaponReloadedTrigger(Ref<BaseWeapon> weapon);
void OnWeaponChangedAmmoTrigger(Ref<BaseWeapon> weapon);
void TriggerOnWeaponAttack(Ref<BaseWeapon> weapon);
// Shares its name with a record. Code inside this namespace must write ::OnSupportMissileCall to
// mean the struct.
void OnSupportMissileCall(bool completed);
void TriggerEventGrenadeFullCharged(Ref<InGameItemSlot> itemSlot);
void TriggerEventOnPlayerReceiveHPDrop();
void TriggerEventOnPlayerReceiveAmmoDrop();
void TriggerEventOnReceiveGoldDrop();
void TriggerEventOnReceiveRubyDrop();
void TriggerEventOnUpgradeSuccess(int currentLevel, const BaseInfor& baseInfo);
void OnSoundVolumeChangedTrigger(float currentVolume);
void OnMusicVolumeChangedTrigger(float currentVolume);
void TriggerEventOnMainMenuVisible();
void TriggerOnMenuOpened(Ref<Menu> menuOpened);
void TriggerDialogOpened(Ref<Dialog> dialogOpened);
void TriggerEventOnWatchCinemaComplete();
void TriggerEventOnMiniGamePelkinZombieDead();
void TriggerEventOnMiniGamePelkinEnd();

}  // namespace GlobalEventsTrigger
