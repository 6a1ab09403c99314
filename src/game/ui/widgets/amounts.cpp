/*
 * Shows a coin amount in its gold and ruby rows, and plays the swelling of the currency counters.
 * Both rows go through ShowAmount and both counters through Pulse, which accept a missing object:
 * a row is skipped, an animator is reported in the log.
 */
#include "game/ui/widgets/amounts.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/core/helpers/text.h"

namespace {

void ShowAmount(const Ref<SceneObject>& row, int amount) {
  if (!row) return;
  row->SetActive(amount > 0);
  // The row may have been hidden one line earlier, so the search has to include inactive objects
  // to find its label.
  row->GetComponentInChildren<Text>(Inactive::Include)->text = TextUtil::N0(amount);
}

void Pulse(const Ref<Animator>& animator, const char* warningWithoutOne) {
  if (!animator) return Log::Warning("{}", warningWithoutOne);
  animator->Restart("ScaleUp");
}

}  // namespace

void CoinRows::Describe(Fields& fields) {
  fields.Optional("goldRow", goldRow);
  fields.Optional("rubyRow", rubyRow);
}

void CoinRows::Show(ZxCoin coin) const {
  ShowAmount(goldRow, coin.gold);
  ShowAmount(rubyRow, coin.ruby);
}

void PulseGoldCounter(const Ref<Animator>& animator) { Pulse(animator, "Gold UI Animator is null"); }

void PulseRubyCounter(const Ref<Animator>& animator) { Pulse(animator, "Ruby UI Animator is null"); }
