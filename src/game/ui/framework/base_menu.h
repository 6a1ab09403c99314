#pragma once

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"

// A panel outside the menu stack that dims itself while one of its notices is shown.
class BaseMenu : public Component {
 public:
  void Describe(Fields& fields) override;

  void ShowNotificationPanel(Ref<CanvasGroup> panel);
  void HideNotificationPanel(Ref<CanvasGroup> panel);
  void NotificationOkButtonClickEvent() { onBackPressed(); }

 protected:
  // Whether there was a notice to hide.
  virtual bool onBackPressed();
  virtual void onHomePressed() {}

 private:
  void Update() override;

  Ref<CanvasGroup> showingNotificationPanel;
};
