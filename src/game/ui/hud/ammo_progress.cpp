/*
 * Turns a loaded amount into a segmented fill, a number or a liquid level, and writes the clip
 * count to its own label where there is one.
 */
#include "game/ui/hud/ammo_progress.h"

#include "game/core/helpers/text.h"

void AmmoUIProgress::ShowProgress(float progress, int clip) {
  ShowProgress(progress);
  if (txtAmmo) txtAmmo->text = std::to_string(clip);
}

void AmmoPercentProgress::Describe(Fields& fields) {
  fields.Required("ammoClipImage", ammoClipImage);
  fields.Optional("ammoSegment", ammoSegment);
  AmmoUIProgress::Describe(fields);
}

void AmmoPercentProgress::ShowProgress(float progress) {
  const auto segments = static_cast<float>(ammoSegment);
  // With 10 segments, 0.44 becomes 4.4, rounds to 4 and fills 0.4.
  ammoClipImage->fill = Fraction(static_cast<float>(RoundToInt(progress * segments)), segments);
}

void AmmoTextProgress::ShowProgress(float progress) { ammoText->text = TextUtil::N0(TruncateToInt(progress)); }

void LiquidPercentProgress::Describe(Fields& fields) {
  fields.Required("liquidImage", liquidImage);
  fields.Optional("progressSpeed", progressSpeed);
  AmmoUIProgress::Describe(fields);
}

void LiquidPercentProgress::ShowProgress(float progress) {
  SceneObject& liquid = liquidImage->Object();
  // For a height of 200, progress 0.25 puts the liquid at -150 and a full tank at 0.
  const Vec2 level{liquid.LocalPosition().x, -(1 - Clamp01(progress)) * liquid.Size().y};
  // An earlier move would still pull towards its old level.
  settling.Kill();
  settling = Tween::MoveLocal(liquid, level, progressSpeed * Time::Delta());
}
