/*
 * Reveals a label character by character through a routine that starts with each enabling. Both
 * the routine and ForceFinish end in ShowAll, which lifts the limit on visible characters and
 * reports the finish.
 */
#include "game/ui/widgets/tele_type_effect.h"

#include <utility>

#include "engine/ui/text.h"

void TeleTypeEffect::Describe(Fields& fields) {
  fields.Optional("playOneTime", playOneTime);
  fields.Optional("delayShowText", delayShowText);
  fields.Optional("intervalStepCharacter", intervalStepCharacter);
}

void TeleTypeEffect::ForceFinish() {
  // Stopped first, or the routine would go on to limit the characters again.
  typing.Stop();
  ShowAll();
}

Routine TeleTypeEffect::Reveal() {
  const Ref<Text> label = GetComponent<Text>();
  label->visibleCharacters = 0;
  // Its owner sets the text just after enabling it.
  co_await RealSeconds(0.1f);
  for (;;) {
    // The count is read at each step, so a text set meanwhile is typed to its own length. "abc"
    // shows 0, 1 and 2 characters here, and ShowAll adds the last.
    for (int shown = 0; shown < label->CharacterCount(); ++shown) {
      label->visibleCharacters = shown;
      co_await RealSeconds(intervalStepCharacter);
    }
    ShowAll();
    if (playOneTime) co_return;
    co_await RealSeconds(delayShowText);
  }
}

void TeleTypeEffect::ShowAll() {
  GetComponent<Text>()->visibleCharacters = -1;
  // The handler is taken out before it runs, so one that it sets for later is not wiped.
  std::exchange(OnFirstTimeFinished, nullptr)(*this);
}
