#pragma once

#include "engine/content/method_call.h"
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

class Button : public Selectable, public PointerClickHandler {
 public:
  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;

  // Runs the authored calls and then `onClick`, whether or not the button is interactable.
  void Click();

  Signal<> onClick;
  // Written as `onClick` in content. Clearing the signal leaves these.
  std::vector<MethodCall> authoredCalls;
};
