#pragma once

#include "engine/tween/tween.h"
#include "game/bosses/base_boss.h"
#include "game/core/pool/spawner_manager.h"

// Turns a boss's way of fighting into an ally that the final boss summons. It stands still and unhurt until it is
// activated, is never stunned, and leaves the HUD's bar and the end of the level to its master.
template <class Fighter>
class BossAlly : public Fighter {
 public:
  void Describe(Fields& fields) override {
    Fighter::Describe(fields);
    fields.Method("ChangeToStateActive", &BossAlly::ChangeToStateActive);
  }
  void Validate() override {
    Fighter::Validate();
    if (this->IsMainBoss) throw std::invalid_argument("an ally cannot have 'IsMainBoss'");
  }

  void ActiveBoss(float delay) { this->CallLater("ChangeToStateActive", delay); }
  void TakeDamage(float amount, const DamageExtraInfomation& damageInfomation) override {
    if (this->IsActived) Fighter::TakeDamage(amount, damageInfomation);
  }

  // Called before its death is announced.
  Delegate<> OnDead;

 protected:
  BossAlly(float secondsBetweenAttacks, float remainsSeconds) : remainsSeconds(remainsSeconds) {
    this->IsMainBoss = false;
    this->attackInterval = secondsBetweenAttacks;
  }

 private:
  void ActiveBoss() override { this->SetActiveAnimation(false); }
  void OpenStunWindow() override {}

  void ChangeToStateActive() {
    this->SetActiveAnimation(true);
    this->SwitchState(this->stateMoving);
    this->IsActived = true;
  }

  void OnEnterDeathState() override {
    this->CancelCalls("ChangeToStateActive");
    Tween::KillAll(this->Object());
    OnDead();
    Fighter::OnEnterDeathState();
  }

  void CreateDeadEffect() override {
    if (this->zombieExpPrefabs.empty()) return;
    const Template effect = this->GetDeadExpPrefab(this->deadByDamageType);
    if (!effect) return Log::Error("Dead exp prefab is null!");
    SpawnerManager::Instance()->Instantiate(effect, this->Position())->Destroy(remainsSeconds);
  }

  float remainsSeconds;
};
