#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/singleton.h"

enum class DIALOG_STATE { NONE, FULL_TEXT, COMPLETED };
ENUM_NAMES(DIALOG_STATE, NONE, FULL_TEXT, COMPLETED)

// The hero's speech bubble. A first tap finishes the typing, and a second closes it.
class DialogScript : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetMessage(const std::string& message) { txtDialog->text = message; }
  DIALOG_STATE State() const { return dialogState; }

  Ref<Button> button;
  Delegate<> OnDialogCompleted;

 private:
  void OnCreate() override { button->onClick.Add(this, &DialogScript::Tap); }
  void OnEnable() override;
  void Tap();

  Ref<Text> txtDialog;
  DIALOG_STATE dialogState = DIALOG_STATE::NONE;
};

// The arrow in a bubble, which begins to bob once all has been said.
class DialogArrowScript : public Component {
 private:
  void Update() override;
};

// Shows the scene's speech bubble.
class DialogController : public InstanceManager<DialogController> {
 public:
  void Describe(Fields& fields) override { fields.Required("dialog", dialog); }

  // A bubble that is showing keeps its text, and only takes the new callback.
  void ShowDialog(const std::string& message, Delegate<> onDialogBecameInvisible);

 private:
  void Close();

  Ref<DialogScript> dialog;
  Delegate<> OnDialogBecameInvisible;
};
