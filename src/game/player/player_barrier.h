#pragma once

#include "engine/prelude.h"
#include "game/core/sound/sound_manager.h"

class Animator;
class SpriteRenderer;
struct OnPlayerHealthChange;
struct OnPlayerShieldChange;

enum class PlayerBarrierState { NORMAL, WEAK, BROKEN };
ENUM_NAMES(PlayerBarrierState, NORMAL, WEAK, BROKEN)

// On a barricade's template: what a blow on it throws up and sounds like, as the stuff it is built of.
class BarrierHitEffect : public Component {
 public:
  void Describe(Fields& fields) override;
  Template hitEffect;
};

// The barricade. It has no health of its own: it shows the hero's as one of three looks, and flashes when he is hit.
class PlayerBarrier : public Component {
 public:
  void Describe(Fields& fields) override;

  // Replaces what stands there.
  void InitBarrier(const Template& barrierAppear);
  void ResetBarie();
  void ChangeBarrier(PlayerBarrierState state);
  void ShowBarieTakeDamageColor();
  static float GetCurrentHealthPercentage(float currentHealth, float maxHealth);
  bool IsInited() const { return bool(playerBarrierRenderer); }
  PlayerBarrierState State() const { return barrierState; }
  // That of the barricade built, or none.
  const Template& HitEffect() const { return hitEffect; }

 private:
  void OnCreate() override;
  void OnHealthChange(const OnPlayerHealthChange& event);
  void OnShieldChange(const OnPlayerShieldChange& event);
  bool CheckInited() const;
  void ShowLook(PlayerBarrierState state);
  void Flash(Color color);
  Routine HoldRed();

  // The percentages of health at or below which it is weak, and broken.
  Vec2 barieHealthPercentLevel{50, 20};
  // #54BDEDFF, a light sky blue.
  Color shieldEffColor{0x54 / 255.f, 0xBD / 255.f, 0xED / 255.f};
  AudioClipExtend soundBreak, soundShieldHit;

  Ref<Animator> animator;
  Ref<SpriteRenderer> playerBarrierRenderer;
  RoutineHandle takeDamageColorRoutine;
  Template hitEffect;
  PlayerBarrierState barrierState = PlayerBarrierState::NORMAL;
};
