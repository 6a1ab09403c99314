#pragma once

#include "engine/prelude.h"
#include "game/core/money_system.h"

class Animator;

// A row for gold and one for rubies, each with a label among its children. A row with nothing to show is hidden.
struct CoinRows {
  void Describe(Fields& fields);
  void Show(ZxCoin coin) const;

  Ref<SceneObject> goldRow;
  Ref<SceneObject> rubyRow;
};

// Each makes that currency's counter swell, by the state "ScaleUp".
void PulseGoldCounter(const Ref<Animator>& animator);
void PulseRubyCounter(const Ref<Animator>& animator);
