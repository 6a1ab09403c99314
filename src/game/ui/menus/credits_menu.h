#pragma once

#include "game/ui/framework/menu.h"

// The credits that roll after the final battle. The way out appears once they have ended.
class CreditsMenu : public MenuOf<CreditsMenu> {
 public:
  static void Show(Delegate<> callBackSkipCredits);
  static void Hide() { Close(); }
  static void SetActiveButtonSkip(bool enable);

  void Describe(Fields& fields) override;
  void OnBackPressed() override {}
  void CloseCredits();
  void OnFinishMoveCredits() { SetActiveButtonSkip(true); }

 private:
  void OnCreate() override;

  Ref<SceneObject> buttonSkip;
  Delegate<> OnSkipCredit;
};
