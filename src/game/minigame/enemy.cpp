/*
 * Runs a target's single trip up and down. Enabling it puts it at the bottom and starts Rise,
 * whose tween up chains a tween down that ends in Complete. A hit cuts the trip short, but it too
 * ends in Complete, which tells the owner.
 */
#include "game/minigame/enemy.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/events.h"
#include "game/minigame/sound_manager.h"

namespace minigame {

void Enemy::Describe(Fields& fields) {
  fields.Required("trans", trans);
  fields.Required("normalAnim", normalAnim);
  fields.Optional("hitAnim", hitAnim);
  fields.Optional("bonusGold", bonusGold);
  fields.Optional("bonusEnemy", bonusEnemy);
  fields.Optional("overridenCommonSettings", overridenCommonSettings);
  motion.DescribeIn(fields);
}

// Integer division drops the fraction: 25 pays 5, 4 pays nothing. The sign is tested afterwards,
// so -10 becomes -2 and clears bonusEnemy.
void Enemy::AdjustTo(GAME_MODE mode) {
  bonusGold = mode == GAME_MODE::REWARD ? 0 : bonusGold / 5;
  if (bonusGold < 0) bonusEnemy = 0;
}

void Enemy::OnEnable() {
  trans->SetLocalPosition({trans->LocalPosition().x, motion.downY});
  rising = StartRoutine(Rise());
  GetComponent<Animator>()->Play(normalAnim);
}

void Enemy::OnDisable() { Tween::KillAll(trans); }

Routine Enemy::Rise() {
  co_await Seconds(0.1f);
  if (const auto sounds = SoundManager::Instance()) sounds->PlayRiseSound();
  const float seconds = motion.DrawSeconds();
  MoveTo(motion.upY, seconds, {this, [this, seconds] { MoveTo(motion.downY, seconds, {this, &Enemy::Complete}); }});
}

void Enemy::MoveTo(float y, float seconds, Delegate<> onArrival) {
  Tween::MoveLocal(trans, {trans->LocalPosition().x, y}, seconds).SetEase(Ease::Linear).OnComplete(onArrival);
}

void Enemy::Complete() {
  OnAnimCompleted(*this);
  SetCollidersEnabled(true);
}

void Enemy::Hit() {
  GetComponent<Animator>()->Play(motion.useHitAnim ? hitAnim : "enemy_exp");
  // Stops a rise still in its opening delay, which would otherwise start a tween after the hit.
  // Killing the tweens drops the old trip's callbacks, leaving one Complete.
  rising.Stop();
  Tween::KillAll(trans);
  MoveTo(motion.downY, motion.DrawSeconds(), {this, &Enemy::Complete});
  SetCollidersEnabled(false);
  if (bonusGold > 0) GlobalEventsTrigger::TriggerEventOnMiniGamePelkinZombieDead();
}

bool Enemy::IsTouchedInMask(Vec2 touchedPos) const {
  return colliderMask && colliderMask->Bounds().Contains(touchedPos);
}

void Enemy::SetCollidersEnabled(bool enable) {
  // Inactive children are included, so that Complete can restore all that Hit switched off.
  for (const auto& collider : Object().GetComponentsInChildren<Collider>(Inactive::Include))
    collider->SetEnabled(enable);
}

}  // namespace minigame
