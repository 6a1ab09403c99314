#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/framework/menu.h"
#include "game/ui/widgets/count_down_ui.h"

// How the offer writes its gold: "100k" or "2m" when the amount is that round.
std::string ShortenedAmount(int amount);

// The button that offers the first-time pack on a menu. Once the pack is taken it gives way to a free-ruby button.
class FirstTimePurchasePanel : public Component {
 public:
  void Describe(Fields& fields) override;

  // For its menu, each time that comes to the front.
  void Check();
  void SetActiveButtonFreeRuby(bool active);
  void ShowDialog();

 private:
  void OnStart() override;

  Ref<Button> btnPurchase;
  // For analytics.
  std::string source;
  Ref<SceneObject> buttonFreeRuby;
};

// Runs the offer for a limited time, then rests it, then runs it again. It looks at the clock only when it is enabled.
class FirstTimePurchaseCountDownController : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void StartCountDown();
  Routine CheckReOpen();
  // Starts the offer if it never ran.
  int GetTimeLeft();
  void ResetTimeLeft();
  void HandleOverTime();
  void CalculateReOpenTimeStamp();
  void SetActiveDisableObject(bool active);
  void SetActiveEnableObject(bool active);

  Ref<CountDownUI> countDownUI;
  // Shown while the offer runs.
  Ref<SceneObject> disableObject;
  // Shown while it rests.
  Ref<SceneObject> enableObject;
};

// The first-time pack, and the button that takes it.
class PurchaseDialog : public DialogOf<PurchaseDialog> {
 public:
  static void Show();

  void Describe(Fields& fields) override;
  void Hide();

 private:
  void OnStart() override;
  void Take();
  Routine ExecuteHideAnim();

  Ref<Button> btnBuy;
  Ref<Button> btnClose;
  Ref<Text> txtGolds;
  Ref<Text> txtRuby;
  RoutineHandle exiting;
};
