/*
 * Carries one enemy through its life on a pooled object, as a state machine whose handlers are
 * bound in the constructor. Enabling resets health, damage and flags; a hit passes from TakeDamage
 * to DoDamageEnemy, and when health runs out the death state announces the death, spawns the
 * effect and releases the object. A freeze remembers the current state, pauses mover and animator,
 * and then goes back to that state. The isGone flag ties this together: once it is set, hits,
 * heals, freezes and knock-backs are ignored until Init clears it.
 */
#include "game/level/enemies/base_enemy.h"

#include "engine/render/particle_system.h"
#include "game/core/events.h"
#include "game/core/pool/spawner_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/enemies/common_helper.h"
#include "game/level/enemies/draw_order.h"
#include "game/level/enemies/freeze.h"
#include "game/player/player_controller.h"

namespace {

// Compared with the multiplied maximum: an enemy of 2000 has no bar, but with a multiplier of 2 it
// has 4000 and shows one.
constexpr float minHealthToShowHealthbar = 3000;
constexpr float kHitFeedbackSeconds = 0.5f;
constexpr float kSecondsBetweenBlood = 0.2f;

Ref<SceneObject> SpawnAt(const Template& effect, Vec2 position) {
  return SpawnerManager::Instance()->Instantiate(effect, position);
}

}  // namespace

BaseEnemy::BaseEnemy() {
  activeState.OnEnterState = {this, &BaseEnemy::OnEnterActiveState};
  activeState.OnDuringState = {this, &BaseEnemy::OnDuringActiveState};
  attackingState.OnEnterState = {this, &BaseEnemy::OnEnterAttackingState};
  attackingState.OnExitState = {this, &BaseEnemy::OnExitAttackingState};
  freezeState.OnEnterState = {this, &BaseEnemy::OnEnterFreezeState};
  deathState.OnEnterState = {this, [this] {
                               // Set before the handler runs, so that anything the death event
                               // sets off finds the enemy already gone and cannot hurt or kill it
                               // again.
                               isGone = true;
                               OnEnterDeathState();
                             }};
  inactiveState.OnEnterState = {this, [this] { Log::Info("inactive_onenter{}", Object().name); }};
}

void BaseEnemy::Describe(Fields& fields) {
  AbstractFSMBehaviour::Describe(fields);
  fields.Required("maxHealth", maxHealth);
  fields.Optional("damage", damage);
  fields.Optional("shieldPenetration", shieldPenetration);
  fields.Required("speed", speed);
  fields.Optional("attackRate", attackRate);
  fields.Optional("minKnockBackForce", minKnockBackForce);
  fields.Optional("score", score);
  fields.Optional("gold", gold);
  fields.Optional("ruby", ruby);
  fields.Optional("enemyType", enemyType);
  fields.Optional("zombieExpPrefabs", zombieExpPrefabs);
  fields.Optional("zombieExpByFlamePrefabs", zombieExpByFlamePrefabs);
  fields.Optional("bloodExpPrefabs", bloodExpPrefabs);
  fields.Optional("freezeIcePrefabs", freezeIcePrefabs);
  fields.Optional("iceSize", iceSize);
  fields.Optional("spriteHealthBar", spriteHealthBar);
  fields.State("health", health);
  fields.State("tempMaxHealth", tempMaxHealth);
  fields.State("realDamage", realDamage);
  fields.State("spriteRenderer", spriteRenderer);
  fields.Method("Freeze", &BaseEnemy::Freeze);
  // CallAfresh and CallLater refer to these methods by the same strings, so a name changed here
  // has to change there too.
  fields.Method("ChangeToNormalColor", &BaseEnemy::ChangeToNormalColor);
  fields.Method("HideHealthBar", &BaseEnemy::HideHealthBar);
  fields.Method("MakeBloodCanCreateAgain", &BaseEnemy::MakeBloodCanCreateAgain);
}

// Life

void BaseEnemy::CacheData() {
  enemyMover = GetComponent<AbstractEnemyMover>();
  spriteRenderer = GetComponent<Renderer>();
  animator = GetComponent<Animator>();
  // Remembered once, at creation, because the layer may be changed during a life and OnDisable
  // needs the original to put back.
  if (spriteRenderer) ownSortingLayer = spriteRenderer->sortingLayer;
}

void BaseEnemy::InitStates() {
  for (BaseState* state : {&deathState, &activeState, &attackingState, &freezeState, &inactiveState}) {
    RegisterState(*state);
  }
  if (!CurrentState()) SwitchState(activeState);
}

void BaseEnemy::OnEnable() {
  AddEvents();
  Init();
}

// Restores the unmultiplied values, so MultilpleHealth and MultilpleDamage have to be called after
// the object is enabled, once for each life.
void BaseEnemy::Init() {
  health = tempMaxHealth = maxHealth;
  realDamage = damage;
  isGone = hasAnnouncedDeath = false;
  deadByDamageType = DamagedByType::Normal;
  damagedByWeapon = DamageableWeapon::NONE;
  // A life that ended during a freeze left the animator off, because its Freezing routine never
  // got to turn it on again.
  if (animator) animator->SetEnabled(true);
}

void BaseEnemy::OnDisable() {
  // Also covers an object that is switched off by something other than Release.
  isGone = true;
  RemoveEvents();
  HideHealthBar();
  SetColorRenderer(Color::White());
  if (enemyMover) enemyMover->StopMoving(true);
  StopAllRoutines();

  // Undoes what a MapSortingLayerStaticForEnemy did.
  if (const auto fixer = GetComponent<SortingLayerEnemyFixer>(); fixer && spriteRenderer && !fixer->IsEnabled()) {
    spriteRenderer->sortingLayer = ownSortingLayer;
    fixer->SetEnabled(true);
  }
}

void BaseEnemy::RemoveEvents() {
  if (enemyMover) enemyMover->ReleaseEvents();
}

// Starts from maxHealth each time, so repeated calls do not add up, and it refills the health as
// well: 100 with a factor of 1.5 becomes 150 of 150.
void BaseEnemy::MultilpleHealth(float multiAmount) {
  health = tempMaxHealth = maxHealth * (multiAmount > 0 ? multiAmount : 1);
}

void BaseEnemy::MultilpleDamage(float multiAmount) { realDamage = damage * (multiAmount > 0 ? multiAmount : 1); }

void BaseEnemy::ActiveEnemy() {
  if (isGone) return;
  Move();
  SwitchState(activeState);
}

void BaseEnemy::Move() {
  if (enemyMover) enemyMover->Move();
}

void BaseEnemy::Stop() {
  if (isGone) return;
  SwitchState(inactiveState);
  // The mover itself is not stopped, but without its events no handler subscribed in AddEvents can
  // take the enemy out of the inactive state.
  RemoveEvents();
}

void BaseEnemy::Reverse(float duration) {
  if (!isGone && enemyMover) enemyMover->Reverse(duration);
}

// Goes round the death state, which is where the event, the effect and the sound come from.
void BaseEnemy::Remove() {
  if (isGone) return;
  BreakIce();
  Release();
}

void BaseEnemy::Release() {
  isGone = true;
  // An object that is already inactive is not handed to the pool a second time.
  if (!Object().IsActive()) return;
  SpawnerManager::Instance()->Destroy(Object());
  // One that the pool did not make lasts until the frame ends, and must stop no more bullets meanwhile.
  Object().SetActive(false);
}

// Attacking

Routine BaseEnemy::Attack() {
  // The first blow comes before any wait: with an attackRate of 1, blows fall at 0, 1 and 2
  // seconds. A freeze ends the loop too; returning to the attacking state afterwards starts a new
  // one through its enter handler.
  while (IsInState(attackingState) && !IsFreezing()) {
    Strike();
    co_await Seconds(attackRate);
  }
}

void BaseEnemy::Strike() {
  const auto player = ScenePlayer();
  if (!player) return;
  player->Hurt(realDamage, shieldPenetration);
  player->CreateSmoke(Position());
}

// Being hit

void BaseEnemy::TakeDamage(float amount, const DamageExtraInfomation& damageInfomation) {
  if (isGone) return;
  // Stored before the damage is done, since a fatal hit reads both on the way: the type picks the
  // death effect and the weapon goes into the death event.
  deadByDamageType = damageInfomation.damageByType;
  damagedByWeapon = damageInfomation.damageByWeapon;
  DoDamageEnemy(amount);
}

void BaseEnemy::DoDamageEnemy(float amount) {
  health -= amount;
  CreateBloodEffect();
  DoTakeDamageEffects();
  PlaySoundHit();
  SlowDown();
  // Has to stay last, because after it the object may already be back in the pool.
  if (health <= 0) SwitchToDeath();
}

void BaseEnemy::DoTakeDamageEffects() {
  ShowTakeDamageColor();
  ShowHealthBar();
}

// Replaces the pending call instead of adding one. After hits at 0 and 0.3 seconds the red tint
// goes at 0.8, where the first call alone would have ended it at 0.5.
void BaseEnemy::CallAfresh(std::string_view method, float seconds) {
  CancelCalls(method);
  CallLater(method, seconds);
}

void BaseEnemy::CreateBloodEffect() {
  if (!IsCanCreateBlood || bloodExpPrefabs.empty()) return;
  SpawnAt(Random::Pick(bloodExpPrefabs), Position());
  IsCanCreateBlood = false;
  // Init does not reset the flag, so if this call were lost the enemy would never bleed again, not
  // even in its next life.
  CallLater("MakeBloodCanCreateAgain", kSecondsBetweenBlood);
}

void BaseEnemy::SetColorRenderer(Color color) {
  if (spriteRenderer) spriteRenderer->color = color;
}

void BaseEnemy::ShowTakeDamageColor() {
  SetColorRenderer(Color::Red());
  CallAfresh("ChangeToNormalColor", kHitFeedbackSeconds);
}

void BaseEnemy::ShowHealthBar() {
  if (tempMaxHealth < minHealthToShowHealthbar || !spriteHealthBar) return;
  spriteHealthBar->Object().SetActive(true);
  spriteHealthBar->Fill(health / tempMaxHealth);
  CallAfresh("HideHealthBar", kHitFeedbackSeconds);
}

void BaseEnemy::HideHealthBar() {
  if (spriteHealthBar) spriteHealthBar->Object().SetActive(false);
}

void BaseEnemy::PlaySoundHit() { SoundManager::Instance()->PlaySoundZombieHit(); }

void BaseEnemy::SlowDown() {
  if (enemyMover) enemyMover->SlowDown(0.5f, 0.35f);
}

void BaseEnemy::TakeHeal(float amount) {
  if (isGone) return;
  // The cap is this life's multiplied maximum: 90 healed by 30 stops at 100 when tempMaxHealth is
  // 100.
  health = std::min(health + amount, tempMaxHealth);
  DoTakeHealEffect();
}

void BaseEnemy::CreateEffectHeal(const Template& effectHealPrefab, Vec2 position) {
  // One heal effect at a time: while the last one is alive, further calls do nothing.
  if (isGone || !effectHealPrefab || (effectHealParticle && effectHealParticle->IsAlive())) return;
  effectHealParticle = SpawnAt(effectHealPrefab, position)->GetComponent<ParticleSystem>();
}

void BaseEnemy::DoKnockBack(Vec2 direction, float force) {
  // A force equal to minKnockBackForce still moves it; only a weaker one is ignored.
  if (isGone || IsFreezing() || IsInState(attackingState) || force < minKnockBackForce) return;
  if (enemyMover) enemyMover->KnockBack(direction, force);
}

void BaseEnemy::FixSortingLayer() {
  if (spriteRenderer) SortByScreenHeight(*spriteRenderer);
}

// Freezing

void BaseEnemy::Freeze(float duration) {
  // The routine is checked besides the state because a Stop during a freeze leaves the freeze
  // state while mover and animator are still paused.
  if (isGone || IsFreezing() || freezeRoutine.IsRunning()) return;
  // An enemy frozen before it has entered any state goes on to the active state afterwards.
  lastState = CurrentState() ? CurrentState() : &activeState;
  freezeDuration = duration;
  SwitchState(freezeState);
}

void BaseEnemy::OnEnterFreezeState() {
  freezeRoutine.Stop();
  freezeRoutine = StartRoutine(Freezing());
}

Routine BaseEnemy::Freezing() {
  if (enemyMover) enemyMover->PauseMoving();
  SetActiveAnimation(false);
  SpawnFreezeIce();
  co_await Seconds(freezeDuration);
  if (enemyMover) enemyMover->ResumeMoving();
  SetActiveAnimation(true);
  // Mover and animator resume in any case, but the state is restored only if nothing else has
  // changed it: an enemy stopped while frozen stays inactive.
  if (IsInState(freezeState)) SwitchState(*lastState);
}

void BaseEnemy::SpawnFreezeIce() {
  // GetSortingOrder already adds 5, so a sprite at order 20 gets its ice at 30; with no renderer
  // it is 105.
  if (!freezeIcePrefabs.empty()) PlaceIce(Random::Pick(freezeIcePrefabs), iceSize, GetSortingOrder() + 5);
}

void BaseEnemy::PlaceIce(const Template& ice, float size, int sortingOrder) {
  // Breaks any earlier block first, as the assignment below would lose the only reference to it.
  BreakIce();
  const auto block = SpawnAt(ice, Position());
  block->SetLocalScale(size);
  freezeIce = block->GetComponent<FreezeIce>();
  // A flyer is drawn on a higher layer, and its ice has to cover it there.
  if (spriteRenderer) freezeIce->spriteRenderer->sortingLayer = spriteRenderer->sortingLayer;
  freezeIce->SetSortingLayer(sortingOrder);
  // Registered before the freeze starts, so that freezeIce is cleared when the block goes and
  // BreakIce does not act on a block that has gone.
  freezeIce->onGone = {this, [this] { freezeIce = {}; }};
  freezeIce->StartFreeze(freezeDuration);
}

void BaseEnemy::BreakIce() {
  if (freezeIce) freezeIce->DoBroken();
}

int BaseEnemy::GetSortingOrder() const { return spriteRenderer ? spriteRenderer->sortingOrder + 5 : 100; }

void BaseEnemy::TogglePauseAnimation() {
  if (animator) animator->SetEnabled(!animator->IsEnabled());
}

void BaseEnemy::SetActiveAnimation(bool enable) {
  if (animator) animator->SetEnabled(enable);
}

// Dying

void BaseEnemy::SwitchToDeath() {
  if (isGone) return;
  BreakIce();
  SwitchState(deathState);
}

void BaseEnemy::OnEnterDeathState() {
  // The event comes first, while the object is still active and in place for its listeners;
  // Release comes last because it switches the object off.
  TriggerEventEnemyDead();
  CreateDeadEffect();
  PlaySoundDead();
  Release();
}

void BaseEnemy::TriggerEventEnemyDead() {
  // The exchange returns the old value, so the first call passes and later ones leave until Init
  // clears the flag.
  if (std::exchange(hasAnnouncedDeath, true)) return;
  GlobalEventsTrigger::TriggerEventOnZombieDead(this, {damagedByWeapon, enemyType});
}

void BaseEnemy::CreateDeadEffect() {
  // An empty normal list means no effect at all, even for a burnt enemy that has flame prefabs.
  if (zombieExpPrefabs.empty()) return;
  const Template effect = GetDeadExpPrefab(deadByDamageType);
  if (!effect) return Log::Error("Dead exp prefab is null!");
  SpawnAt(effect, Position());
}

Template BaseEnemy::GetDeadExpPrefab(DamagedByType damagedByType) const {
  const bool isBurnt = damagedByType == DamagedByType::Flame || damagedByType == DamagedByType::Explosion;
  return Random::Pick(isBurnt && !zombieExpByFlamePrefabs.empty() ? zombieExpByFlamePrefabs : zombieExpPrefabs);
}

void BaseEnemy::PlaySoundDead() { SoundManager::Instance()->PlaySoundZombieDead(); }
