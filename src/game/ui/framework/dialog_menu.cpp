/*
 * Puts a question into the one modal dialog and keeps a copy of it, from which the buttons and the
 * back key take their actions.
 */
#include "game/ui/framework/dialog_menu.h"

#include <utility>

Ref<DialogMenu> DialogBuilder::Show() const { return DialogMenu::Show(*this); }

Ref<DialogMenu> DialogMenu::Show(const DialogBuilder& question) {
  // Open reuses a live dialog, so a new question replaces the text and actions of the one before
  // it without running any of them.
  const Ref<DialogMenu> dialog = Open();
  dialog->txtTitle->text = question.title;
  dialog->txtMessage->text = question.message;
  dialog->shown = question;
  return dialog;
}

void DialogMenu::Hide() {
  if (const auto dialog = Instance()) dialog->shown = {};
  Close();
}

void DialogMenu::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Required("txtTitle", txtTitle);
  fields.Required("txtMessage", txtMessage);
  fields.Required("btnOK", btnOK);
  fields.Required("btnClose", btnClose);
}

void DialogMenu::OnCreate() {
  ScreenOf::OnCreate();
  btnOK->onClick.Add(this, [this] { Answer(shown.OnPositiveButtonClick); });
  btnClose->onClick.Add(this, [this] { Answer(shown.OnNegativeButtonClick); });
}

void DialogMenu::OnBackPressed() {
  if (shown.cancelable) Answer(shown.OnCancel);
}

// The action is taken by value because it comes from shown, which is cleared before the action
// runs.
void DialogMenu::Answer(Delegate<> action) {
  shown = {};
  Dismiss();
  action();
}
