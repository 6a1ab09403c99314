/*
 * Answers a pointer click by running the button's calls, provided it is interactable.
 */
#include "engine/ui/button.h"

void Button::Describe(Fields& fields) {
  fields.Optional("onClick", authoredCalls);
  Selectable::Describe(fields);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Click();
}

void Button::Click() {
  // Local copies are run, because a call may change the button's own lists or destroy it.
  const Signal<> handlers = onClick;
  for (const MethodCall& call : std::vector(authoredCalls)) call();
  handlers();
}
