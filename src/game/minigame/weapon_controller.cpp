/*
 * Turns the start of a touch into at most one hit. `Update` looks up the target under the finger,
 * and `Strike` then swings the hammer, tells the target, adds its worth to the score and picks
 * penalty or gain effects by the sign of the amount. Input stays off until GameManager signals
 * that the game is ready, and goes off again when it finishes.
 */
#include "game/minigame/weapon_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/gestures.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/pool/spawner_manager.h"
#include "game/minigame/enemy.h"
#include "game/minigame/hit_texts.h"
#include "game/minigame/sound_manager.h"

namespace minigame {
namespace {

// A loss brings its own minus sign: 20 gives "+20", and -50 gives "-50".
constexpr char goldFormatStr[] = "+{0}";
constexpr char hostageFormatStr[] = "{0}";

void ShowBang(const std::vector<Template>& bangs, Vec2 hole) {
  if (bangs.empty()) return;
  const Template& bang = Random::Pick(bangs);
  // The offset is read from the template before anything is spawned, so each bang prefab needs a
  // BangTextEffect.
  SpawnerManager::Instance()->Instantiate(bang, hole + bang->GetComponent<BangTextEffect>()->bangEffectOffset);
}

}  // namespace

void WeaponController::Describe(Fields& fields) {
  fields.Required("enemyLayer", enemyLayer);
  fields.Required("hammer", hammer);
  fields.Optional("intervalWeaponAnim", intervalWeaponAnim);
  fields.Optional("normalCoinsTextEffects", normalCoinsTextEffects);
  fields.Optional("hostageCoinsTextEffects", hostageCoinsTextEffects);
  fields.Optional("halloweenCoinsTextEffects", halloweenCoinsTextEffects);
  fields.Optional("halloweenLimitCoinValue", halloweenLimitCoinValue);
  fields.Optional("deadEffectPrefab", deadEffectPrefab);
}

void WeaponController::SetInputEnabled(bool enable) { Gestures::SetEnabled(enable); }

void WeaponController::OnStart() {
  SetInputEnabled(false);
  hammer->SetActive(false);
  const auto game = GameManager::Instance();
  if (!game) return;
  game->OnGameReady.Add([] { SetInputEnabled(true); });
  game->OnGameFinished.Add(this, [this](bool) {
    SetInputEnabled(false);
    hammer->SetActive(false);
  });
}

void WeaponController::Update() {
  const auto& gesture = Gestures::Current();
  // Only the start of a touch counts, so holding or dragging does not strike again. The time scale
  // is checked so that nothing can be hit while time stands still.
  if (!gesture || gesture->kind != GestureKind::TouchStart || gesture->pickedUi || Time::Scale() == 0) return;
  const Vec2 point = Camera::Main()->ScreenToWorld(gesture->position);
  if (const auto target = TargetAt(point)) Strike(*target, point);
}

// The buried part of a target reaches into the row in front, so the first collider under the finger will not do.
Ref<Enemy> WeaponController::TargetAt(Vec2 point) const {
  for (const Hit& hit : Physics::OverlapPoint(point, enemyLayer)) {
    const auto target = hit.object->GetComponentInParent<Enemy>();
    if (target && target->IsTouchedInMask(point)) return target;
  }
  return {};
}

void WeaponController::Strike(Enemy& target, Vec2 point) {
  // The earlier swing would hide the hammer in the middle of this one: with 0.3 seconds each, a
  // second hit after 0.2 would lose it 0.1 later.
  swinging.Stop();
  swinging = StartRoutine(Swing(point));
  target.Hit();
  const Point worth = target.Worth();
  // The total stops at 0, but the text shows the full loss: with 30 gold in the normal mode, a hit
  // worth -50 leaves 0 and still shows "-50".
  if (const auto score = ScoreManager::Instance()) score->AddPoint(worth);

  // Gold decides in the normal mode, and hits in any other. An amount of 0 counts as a gain, and
  // the rich bangs are for gold alone, from exactly `halloweenLimitCoinValue` up.
  const bool isForGold = GameManager::GetGameMode() == GAME_MODE::NORMAL;
  const int amount = isForGold ? worth.goldNumber : worth.enemyNumber;
  if (amount < 0) {
    ShowPenalty(amount, target.hole->Position());
  } else {
    ShowGain(amount, isForGold && amount >= halloweenLimitCoinValue, target.hole->Position(), point);
  }
  if (const auto sounds = SoundManager::Instance()) {
    sounds->PlaySwingSound();
    sounds->PlayZombieHitSound();
  }
}

Routine WeaponController::Swing(Vec2 point) {
  hammer->SetPosition(point);
  hammer->SetActive(true);
  hammer->GetComponent<Animator>()->Restart("hammer_hit");
  co_await Seconds(intervalWeaponAnim);
  hammer->SetActive(false);
}

void WeaponController::ShowPenalty(int amount, Vec2 hole) {
  if (const auto texts = HUDManager::Instance()) texts->ShowHudLivesText(fmt::format(hostageFormatStr, amount), hole);
  ShowBang(hostageCoinsTextEffects, hole);
  if (const auto sounds = SoundManager::Instance()) sounds->PlayHostageHitSound();
}

void WeaponController::ShowGain(int amount, bool isRich, Vec2 hole, Vec2 point) {
  if (const auto texts = HUDManager::Instance()) texts->ShowHudGoldText(fmt::format(goldFormatStr, amount), hole);
  if (deadEffectPrefab) SpawnerManager::Instance()->Instantiate(deadEffectPrefab, point);
  ShowBang(isRich ? halloweenCoinsTextEffects : normalCoinsTextEffects, hole);
  if (const auto sounds = SoundManager::Instance()) sounds->PlayZombieHitSound();
}

}  // namespace minigame
