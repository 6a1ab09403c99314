/*
 * Turns the hero's health and shield events into what the player sees of the barricade. The events
 * have no effect until InitBarrier has built one and stored its renderer, which is also the test
 * for being inited. From then on a health event picks the look through ChangeBarrier, while a drop
 * in health or shield tints the sprite for a moment and then returns it to white.
 */
#include "game/player/player_barrier.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/events.h"
#include "game/core/helpers/objects.h"

namespace {
constexpr float kFlashSeconds = 0.2f;
}

void BarrierHitEffect::Describe(Fields& fields) { fields.Optional("hitEffect", hitEffect); }

void PlayerBarrier::Describe(Fields& fields) {
  fields.Optional("barieHealthPercentLevel", barieHealthPercentLevel);
  fields.Optional("shieldEffColor", shieldEffColor);
  fields.Optional("soundBreak", soundBreak);
  fields.Optional("soundShieldHit", soundShieldHit);
  fields.State("barrierState", barrierState);
  fields.State("animator", animator);
}

void PlayerBarrier::OnCreate() {
  EventManager::Instance().AddListener(this, &PlayerBarrier::OnHealthChange);
  EventManager::Instance().AddListener(this, &PlayerBarrier::OnShieldChange);
}

// Not from the pool, which takes everything back when the hero dies.
void PlayerBarrier::InitBarrier(const Template& barrierAppear) {
  // An empty template keeps the barricade that is already standing.
  if (!barrierAppear) return;
  SceneObjectExtension::RemoveAllChild(Object());
  const auto built = Instantiate(barrierAppear, {.parent = Object(), .position = Vec2{}});
  animator = built->GetComponent<Animator>();
  playerBarrierRenderer = built->GetComponent<SpriteRenderer>();
  const auto hit = built->GetComponent<BarrierHitEffect>();
  hitEffect = hit ? hit->hitEffect : Template{};
}

void PlayerBarrier::ResetBarie() {
  if (!IsInited()) return;
  ShowLook(PlayerBarrierState::NORMAL);
  // A tint still running would write over the white set next, so it is ended first.
  Tween::KillAll(playerBarrierRenderer);
  playerBarrierRenderer->color = Color::White();
}

void PlayerBarrier::ChangeBarrier(PlayerBarrierState state) {
  if (state == barrierState) return;
  // The states are ordered from whole to broken, so a greater value means damage; a repair changes
  // the look in silence.
  if (state > barrierState) SoundManager::Instance()->PlaySound(soundBreak);
  barrierState = state;
  ShowLook(state);
}

void PlayerBarrier::ShowLook(PlayerBarrierState state) {
  if (state > PlayerBarrierState::BROKEN) return Log::Error("Only have 3 barriers");
  // The animation names count from 1: WEAK has the value 1 and plays State_02.
  if (animator) animator->Restart(fmt::format("State_0{0}", static_cast<int>(state) + 1));
}

void PlayerBarrier::ShowBarieTakeDamageColor() {
  // A second call starts the red hold over; the older routine would otherwise turn the sprite
  // white too early.
  takeDamageColorRoutine.Stop();
  if (IsInited()) takeDamageColorRoutine = StartRoutine(HoldRed());
}

Routine PlayerBarrier::HoldRed() {
  playerBarrierRenderer->color = Color::Red();
  co_await Seconds(kFlashSeconds);
  playerBarrierRenderer->color = Color::White();
}

float PlayerBarrier::GetCurrentHealthPercentage(float currentHealth, float maxHealth) {
  return maxHealth > 0 ? currentHealth * 100 / maxHealth : 0;
}

bool PlayerBarrier::CheckInited() const {
  if (!IsInited()) Log::Error("Player Barrie is not inited!");
  return IsInited();
}

void PlayerBarrier::OnHealthChange(const OnPlayerHealthChange& event) {
  if (!CheckInited()) return;
  using enum PlayerBarrierState;
  const float percent = GetCurrentHealthPercentage(event.currentHealth, event.maxHealth);
  // The lower limit is tested first, since a value below it also passes the higher one. With
  // limits 50 and 20, 30 health of 150 is 20 percent and gives BROKEN, 75 gives WEAK and 76 gives
  // NORMAL.
  ChangeBarrier(percent <= barieHealthPercentLevel[1] ? BROKEN : percent <= barieHealthPercentLevel[0] ? WEAK : NORMAL);
  if (event.changeValue < 0) Flash(Color::Red());
}

void PlayerBarrier::OnShieldChange(const OnPlayerShieldChange& event) {
  if (!CheckInited() || event.changeValue >= 0) return;
  Flash(shieldEffColor);
  SoundManager::Instance()->PlayChannelSound(Id(), soundShieldHit);
}

// A flash that is running is left to end, or a crowd would hold the barricade at one colour.
void PlayerBarrier::Flash(Color color) {
  if (!Tween::AllOf(playerBarrierRenderer).empty()) return;
  Tween::Tint(playerBarrierRenderer, color, kFlashSeconds).OnComplete([sprite = playerBarrierRenderer] {
    sprite->color = Color::White();
  });
}
