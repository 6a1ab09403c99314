/*
 * Fills the health, boss and cell bars from a ready share or from a current and a maximum amount,
 * with the boss bar transparent until EnableHealthBar fades it in.
 */
#include "game/ui/hud/bars.h"

#include "game/core/events.h"
#include "game/core/helpers/text.h"
#include "game/ui/hud/hud_effects.h"

void PlayerHealthBar::Describe(Fields& fields) {
  fields.Required("healthBar", healthBar);
  fields.Required("healthBarCount", healthBarCount);
}

void PlayerHealthBar::ShowProgress(float progress, int health) {
  healthBar->fill = Clamp01(progress);
  healthBarCount->text = TextUtil::N0(health);
}

void UIBossHealthBar::OnCreate() {
  Object().tint.a = 0;
  EventManager::Instance().AddListener(this, &UIBossHealthBar::Follow);
}

void UIBossHealthBar::Follow(const OnBossHealthChange& event) { FillHealthBar(event.maxHealth, event.currentHeath); }

void UIBossHealthBar::EnableHealthBar() { RestartFade(Object(), 0, 1); }

void ProgressPartUI::OnCreate() {
  if (parts.empty()) Log::Info("Progress parts UI is need atleast 1 part to continue");
}

void ProgressPartUI::SetProgress(float current, float max) {
  const int count = static_cast<int>(parts.size());
  // For example, 37 of 100 over 5 cells is 1.85, which lights 2.
  const int lit = RoundToInt(Fraction(current, max) * static_cast<float>(count));
  // litParts is empty at first, so the first call goes through; later ones redraw only when the
  // number changes.
  if (std::exchange(litParts, lit) == lit) return;
  SetActiveParts(false, count);
  SetActiveParts(true, lit);
}

void ProgressPartUI::SetActiveParts(bool enable, int partsNumber) {
  // A number above the size stops at the last cell.
  for (int i = 0; i < partsNumber && i < std::ssize(parts); ++i) parts[i]->SetActive(enable);
}
