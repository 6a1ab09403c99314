/*
 * Shows ammunition as a row of bullets that vanish or as a gas fill, either one refilled at the
 * start before the panel is hidden.
 */
#include "game/ui/hud/belt_panels.h"

void BaseBeltPanel::Describe(Fields& fields) {
  fields.Method("Active", &BaseBeltPanel::Active);
  fields.Method("DeActive", &BaseBeltPanel::DeActive);
  fields.Method("ShowProgress", &BaseBeltPanel::ShowProgress);
}

void BaseBeltPanel::OnStart() {
  Refill();
  DeActive();
}

void BeltBulletPanel::Describe(Fields& fields) {
  fields.Required("bullets", bullets);
  BaseBeltPanel::Describe(fields);
}

void BeltBulletPanel::Active() {
  BaseBeltPanel::Active();
  Refill();
}

void BeltBulletPanel::ShowProgress(float progress) {
  // Progress 0.35 gives 3, which hides the fourth bullet. Floor turns a small negative progress
  // into -1, which the range check below drops.
  const int spent = TruncateToInt(std::floor(progress * 10));
  // With ten bullets, progress 1 gives 10, one past the last, and brings the row back.
  if (spent == std::ssize(bullets)) Refill();
  if (spent >= 0 && spent < std::ssize(bullets)) bullets[spent]->Object().SetActive(false);
}

void BeltBulletPanel::Refill() {
  for (const Ref<Image>& bullet : bullets) bullet->Object().SetActive(true);
}

void BeltGasPanel::Describe(Fields& fields) {
  fields.Required("gasImage", gasImage);
  BaseBeltPanel::Describe(fields);
}
