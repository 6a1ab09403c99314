/*
 * Shows short-lived effects over a hit: floating texts and a bouncing bang. `HUDManager` takes a
 * text from the pool, fills in its label and settings, and starts it; the text then moves, fades
 * and returns itself to the pool. The bang starts itself whenever it is enabled.
 */
#include "game/minigame/hit_texts.h"

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/pool/spawner_manager.h"

std::vector<Vec2> PathEx::GetWps() const {
  std::vector<Vec2> points;
  for (const auto& place : pathTrans) {
    if (place) points.push_back(place->Position());
  }
  return points;
}

namespace minigame {

void HUDText::Describe(Fields& fields) {
  fields.Optional("pathExs", pathExs);
  fields.Optional("duration", duration);
  fields.Optional("fadeOutDuration", fadeOutDuration);
  fields.Optional("easeType", easeType);
  fields.Optional("overrideCommonSettings", overrideCommonSettings);
}

// A text from the pool may have been through `FadeOut`, which leaves its alpha at 0, so that is
// reset first. Without paths, or when the picked path has no places left, it skips the flight and
// fades where it is.
void HUDText::Execute() {
  Object().SetActive(true);
  GetComponent<Text>()->color.a = 1;
  const auto points = pathExs.empty() ? std::vector<Vec2>() : Random::Pick(pathExs)->GetWps();
  if (points.empty()) return FadeOut();
  Tween::Path(Object(), points, duration, PathShape::CatmullRom)
      .SetEase(easeType)
      .OnComplete({this, &HUDText::FadeOut});
}

void HUDText::FadeOut() {
  // Runs only when the fade is complete, so the text isn't reused while still visible.
  const auto despawn = [this] { SpawnerManager::Instance()->Destroy(Object()); };
  Tween::Fade(GetComponent<Text>(), 0, fadeOutDuration).OnComplete({this, despawn});
}

void HUDManager::Describe(Fields& fields) {
  fields.Required("hudGoldPrefab", hudGoldPrefab);
  fields.Required("hudLivesPrefab", hudLivesPrefab);
  fields.Optional("hudDuration", hudDuration);
  fields.Optional("fadeDuration", fadeDuration);
  fields.Optional("easeType", easeType);
  fields.Optional("fonSize", fonSize);
  InstanceManager::Describe(fields);
}

void HUDManager::ShowText(const Template& hudTextPrefab, const std::string& text, Vec2 position) {
  const auto floater = SpawnerManager::Instance()->Instantiate(hudTextPrefab, position)->GetComponent<HUDText>();
  const auto label = floater->GetComponent<Text>();
  label->text = text;
  // Written on each showing and before `Execute`, which reads these values. A text that overrides
  // them keeps its own.
  if (useCommonSettings && !floater->overrideCommonSettings) {
    floater->duration = hudDuration;
    floater->fadeOutDuration = fadeDuration;
    floater->easeType = easeType;
    label->size = fonSize;
  }
  floater->Execute();
}

void BangTextEffect::Describe(Fields& fields) {
  fields.Required("text", text);
  fields.Optional("startFadeTime", startFadeTime);
  fields.Optional("effectDuration", effectDuration);
  fields.Optional("endScale", endScale);
  fields.Optional("bangEffectOffset", bangEffectOffset);
}

// Both tweens are meant to end together: with a duration of 1 and a fade start of 0.5, the fade
// gets the remaining 0.5 seconds. A start later than the duration is clamped to a fade of 0
// seconds.
Routine BangTextEffect::Pop() {
  text->SetLocalScale(0);
  Tween::Scale(text, Vec2(endScale), effectDuration).SetEase(Ease::OutBounce);
  co_await Seconds(startFadeTime);
  text->tint.a = 0;
  Tween::Opacity(text, 1, std::max(effectDuration - startFadeTime, 0.f)).SetEase(Ease::Linear);
}

}  // namespace minigame
