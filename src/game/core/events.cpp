/*
 * Turns plain function calls into records on the game's event bus, so that gameplay, weapon and
 * menu code can announce something without knowing who listens. Each function packs its arguments
 * into a temporary record and hands it to Raise, which passes it to the one EventManager instance.
 * Nothing is stored, checked or filtered on the way, so a caller that reports the same thing twice
 * raises it twice. The records are filled by position, which ties every call here to the order of
 * the fields in the header.
 */
#include "game/core/events.h"

namespace GlobalEventsTrigger {
namespace {

// Event is deduced from the record, so a new kind of event needs no change here. The temporary
// that a caller passes in lives until TriggerEvent has returned.
template <class Event>
void Raise(const Event& event) {
  EventManager::Instance().TriggerEvent(event);
}

}  // namespace

void OnZombieSpawnTrigger(Ref<BaseEnemy> zombie) { Raise(EnemySpawn{zombie}); }
// The record refers to the caller's infomation and does not copy it, so that object must outlive
// this call.
void TriggerEventOnZombieDead(Ref<BaseEnemy> zombie, const EnemyDeadInfomation& infomation) {
  Raise(OnEnemyDead{zombie, infomation});
}
// The arguments arrive count first, but the record holds the enemy first. Keep the swap when
// editing either side.
void TriggerEventOnWaveRootSpawnEnemy(int totalZombieSpawned, Ref<BaseEnemy> enemy) {
  Raise(OnWaveRootSpawnEnemy{enemy, totalZombieSpawned});
}
void TriggerEventOnWaveChanged(float progress, float intervalWaves) {
  Raise(OnWaveProgressChanged{progress, intervalWaves});
}
// Swapped as well: the record begins with the sub-wave and ends with its index.
void TriggerEventOnSubwaveChange(int currentSubwaveIndex, const SubWave& subWave) {
  Raise(OnSubWaveChange{subWave, currentSubwaveIndex});
}
void TriggerEventBossHealthChange(float maxHealth, float currentHealth) {
  Raise(OnBossHealthChange{maxHealth, currentHealth});
}
void TriggerEventOnPlayerHealthChange(float maxHealth, float currentHealth, float changeValue) {
  Raise(OnPlayerHealthChange{maxHealth, currentHealth, changeValue});
}
void TriggerEventOnPlayerShieldChange(float maxShield, float currentShield, float changeValue) {
  Raise(OnPlayerShieldChange{maxShield, currentShield, changeValue});
}
void TriggerEventOnPlayerDead() { Raise(OnPlayerDead{}); }
void TriggerEventOnReviveSuccess() { Raise(OnReviveSuccess{}); }
void TriggerEventOnPlayerCompleteStage(bool isHurt) { Raise(OnPlayerCompleteStageLevel{isHurt}); }
void TriggerEventOnGamePlayStart() { Raise(OnGamePlayStart{}); }
void TriggerEventOnGameShowUpReadyEnd() { Raise(OnShowUpReadyEnd{}); }
void TriggerEventOnGamePlayEnding() { Raise(OnGamePlayEnding{}); }
// The cast is required, since brace initialisation refuses to narrow an int variable to the
// record's float.
void TriggerEventOnTotalZombieKilledChange(float currentKills, int changeValue) {
  Raise(OnTotalZombieKilledChange{currentKills, static_cast<float>(changeValue)});
}
void OnSwitchGunTrigger(Ref<BaseWeapon> newWeapon) { Raise(Event_WeaponSwitching{newWeapon}); }
void OnWeaponReloadedTrigger(Ref<BaseWeapon> weapon) { Raise(Event_WeaponReloaded{weapon}); }
void OnWeaponChangedAmmoTrigger(Ref<BaseWeapon> weapon) { Raise(Event_WeaponChangedAmmo{weapon}); }
void TriggerOnWeaponAttack(Ref<BaseWeapon> weapon) { Raise(OnWeaponAttack{weapon}); }
// Inside this namespace the function's own name hides the record of the same name, so the leading
// :: is what reaches the struct.
void OnSupportMissileCall(bool completed) { Raise(::OnSupportMissileCall{completed}); }
void TriggerEventGrenadeFullCharged(Ref<InGameItemSlot> itemSlot) { Raise(OnGrenadeFullCharged{itemSlot}); }
void TriggerEventOnPlayerReceiveHPDrop() { Raise(OnPlayerReceiveHPDrop{}); }
void TriggerEventOnPlayerReceiveAmmoDrop() { Raise(OnPlayerReceiveAmmoDrop{}); }
void TriggerEventOnReceiveGoldDrop() { Raise(OnReceiveGoldDrop{}); }
void TriggerEventOnReceiveRubyDrop() { Raise(OnReceiveRubyDrop{}); }
void TriggerEventOnUpgradeSuccess(int currentLevel, const BaseInfor& baseInfo) {
  Raise(OnUpgradeSuccess{currentLevel, baseInfo});
}
void OnSoundVolumeChangedTrigger(float currentVolume) { Raise(OnSoundVolumeChange{currentVolume}); }
void OnMusicVolumeChangedTrigger(float currentVolume) { Raise(OnMusicVolumeChange{currentVolume}); }
void TriggerEventOnMainMenuVisible() { Raise(OnMainMenuVisible{}); }
void TriggerOnMenuOpened(Ref<Menu> menuOpened) { Raise(Event_MenuOpened{menuOpened}); }
void TriggerDialogOpened(Ref<Dialog> dialogOpened) { Raise(Event_DialogOpened{dialogOpened}); }
void TriggerEventOnWatchCinemaComplete() { Raise(OnWatchCinemaComplete{}); }
void TriggerEventOnMiniGamePelkinZombieDead() { Raise(OnMiniGamePelkinZombieDead{}); }
void TriggerEventOnMiniGamePelkinEnd() { Raise(OnMiniGamePelkinEnd{}); }

}  // namespace GlobalEventsTrigger
