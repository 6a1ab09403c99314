/*
 * Moves a thumb and a fill along a track on wave progress events, and pulses a second image on the
 * same events. Advance starts a linear tween from the progress on show, and each step of it goes
 * through ShowProgress, which keeps the number, the fill and the thumb together.
 */
#include "game/ui/hud/wave_progress_bar.h"

#include "engine/animation/animator.h"
#include "game/core/events.h"
#include "game/ui/hud/hud_effects.h"

void WaveProgressBar::Describe(Fields& fields) {
  fields.Required("frame", frame);
  fields.Required("thumb", thumb);
  fields.Required("avatarWaveAnim", avatarWaveAnim);
  fields.Optional("isOneDirection", isOneDirection);
  fields.State("progress", progress);
}

void WaveProgressBar::OnCreate() {
  // Invisible until EnableWaveProgressBar fades it in.
  Object().tint.a = 0;
  ShowProgress(0);
  EventManager::Instance().AddListener(this, &WaveProgressBar::Advance);
  EventManager::Instance().AddListener(this, &WaveProgressBar::OnPlayStart);
}

void WaveProgressBar::EnableWaveProgressBar() { RestartFade(Object(), 0, 1); }

void WaveProgressBar::PlayAnim() { avatarWaveAnim->Play("waveprogress_skull_eyes"); }

void WaveProgressBar::Advance(const OnWaveProgressChanged& event) {
  const float target = Clamp01(event.newProgress);
  // The comparison is with the progress on show, not with the target of a running tween. A dropped
  // event leaves that tween running.
  if (isOneDirection && target <= progress) return;
  // minIntervalWaves is the time for the whole track: at 20, going from 0.25 to 0.5 takes 5
  // seconds.
  const float seconds = std::abs(target - progress) * event.minIntervalWaves;
  moving.Kill();
  moving = Tween::Value(this, progress, target, seconds, [this](float value) { ShowProgress(value); });
  moving.SetEase(Ease::Linear);
}

void WaveProgressBar::ShowProgress(float value) {
  progress = value;
  frame->fill = value;
  const Vec2 place{value, thumb->Anchors().min.y};
  thumb->SetAnchors({place, place});
}

void ZombieDetectUIAnimation::Describe(Fields& fields) {
  fields.Required("progressAnimation", progressAnimation);
  fields.Optional("fillUpDuration", fillUpDuration);
  fields.Optional("fillEmptyDuration", fillEmptyDuration);
}

void ZombieDetectUIAnimation::OnStart() { EventManager::Instance().AddListener(this, &ZombieDetectUIAnimation::Pulse); }

void ZombieDetectUIAnimation::Pulse(const OnWaveProgressChanged&) {
  // Also stops the emptying of an earlier pulse, which would pull against the new filling.
  Tween::KillAll(progressAnimation);
  const Delegate<> empty{this, [this] { Tween::Fill(progressAnimation, 0, fillEmptyDuration); }};
  Tween::Fill(progressAnimation, 1, fillUpDuration).OnComplete(empty);
}
