/*
 * Moves pooled money from where it appears to a counter on the HUD. Coin starts the flight on
 * request and spins meanwhile, while CoinItemFly first follows a tween to a random landing place.
 * Both end in Fly, which waits, steps towards the icon, reports the arrival and gives the object
 * back.
 */
#include "game/level/drops/coins.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "game/core/helpers/motion.h"
#include "game/core/pool/spawner_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/hud/game_play_menu.h"

namespace {

// World units a second.
constexpr float kFlightSpeed = 20;
constexpr float kLeastDropWidth = 1;
// Caps the draws, so a range narrower than the least width cannot loop for ever.
constexpr int kMostDropDraws = 32;

}  // namespace

void FlyingMoney::OnEnable() {
  // A reused object keeps what its last flight did to its tint and layer, so both are reset here.
  Object().tint.a = 1;
  SetSortingLayer("Default");
}

Routine FlyingMoney::Fly(float restSeconds, Counter counter, Delegate<> onArrival) {
  co_await Seconds(restSeconds);
  // Without a HUD the flight is skipped, but the sound, the callback and the return to the pool
  // still follow.
  if (const auto hud = GamePlayMenu::Instance()) {
    const auto icon = counter == Counter::Gold ? hud->goldTargetPosition : hud->rubyTargetPosition;
    const Vec2 target = Camera::Main()->ScreenToWorld(Ui::ScreenRect(icon->Object()).Center());
    SetSortingLayer("Camera");
    // Stops once a single step would cover the rest, so it cannot overshoot. With a frame of 0.02
    // seconds a step is 0.4 units.
    while (glm::distance(Position(), target) > kFlightSpeed * Time::Delta()) {
      Object().Translate(Normalized(target - Position()) * (kFlightSpeed * Time::Delta()));
      // A pause must not leave it hanging over the menu.
      Object().tint.a = Time::Scale() > 0 ? 1 : 0;
      co_await NextFrame();
    }
  }
  SoundManager::Instance()->PlaySound(arrivalSound);
  onArrival();
  SpawnerManager::Instance()->Destroy(Object());
}

void FlyingMoney::SetSortingLayer(std::string_view layer) {
  Object().GetComponentInChildren<Renderer>()->sortingLayer = SortingLayer::Named(layer);
}

void Coin::Describe(Fields& fields) {
  FlyingMoney::Describe(fields);
  fields.Required("intervalDroppingRotating", intervalDroppingRotating);
  fields.Required("intervalFading", intervalFading);
}

void Coin::OnEnable() {
  FlyingMoney::OnEnable();
  StartRoutine(Spin());
}

Routine Coin::Spin() {
  const auto animator = GetComponent<Animator>();
  animator->Play("coin_anim_00");
  co_await Seconds(intervalDroppingRotating);
  animator->Play("coin_anim_fadeout");
}

void CoinItemFly::Describe(Fields& fields) {
  FlyingMoney::Describe(fields);
  fields.Optional("dropMovingEase", dropMovingEase);
  fields.Required("limitHorizontalDroping", limitHorizontalDroping);
  fields.Required("limitVerticleDroping", limitVerticleDroping);
  fields.Optional("dropingDurationSpeed", dropingDurationSpeed);
  fields.Optional("delayToMoveToUI", delayToMoveToUI);
}

void CoinItemFly::Active(Delegate<> onFinishPath) {
  // The flight's rest is counted from the landing: by default half a second of falling, then two
  // seconds of lying there.
  Tween::Path(Object(), KT_MoveHelper::GetCurvePath(Position(), Position() + DropOffset(), false), dropingDurationSpeed)
      .SetEase(dropMovingEase)
      .OnComplete({this, [this, onFinishPath] { StartRoutine(Fly(delayToMoveToUI, Counter::Gold, onFinishPath)); }});
}

// A tween left running could move the object after its return to the pool and start a flight from
// its completion.
void CoinItemFly::OnDisable() { Tween::KillAll(Object()); }

Vec2 CoinItemFly::DropOffset() const {
  Vec2 offset{};
  // Draws of 0.4 and then -1.3 for x keep the second. If every draw is too narrow, the last one
  // stands.
  for (int draw = 0; draw < kMostDropDraws && std::abs(offset.x) < kLeastDropWidth; ++draw) {
    offset.x = Random::Range(limitHorizontalDroping.x, limitHorizontalDroping.y);
    offset.y = Random::Range(limitVerticleDroping.x, limitVerticleDroping.y);
  }
  return offset;
}
