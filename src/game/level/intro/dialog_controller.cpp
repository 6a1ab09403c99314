/*
 * Takes a speech bubble from typing to full text to closed. The controller sets the message and
 * the completion callback before it activates the bubble, and enabling resets the bubble's state;
 * taps then move it on until completion hides it and runs the caller's callback.
 */
#include "game/level/intro/dialog_controller.h"

#include "engine/animation/animator.h"
#include "game/ui/widgets/tele_type_effect.h"

void DialogScript::Describe(Fields& fields) {
  fields.Required("button", button);
  fields.Required("txtDialog", txtDialog);
  fields.State("dialogState", dialogState);
}

void DialogScript::OnEnable() {
  dialogState = DIALOG_STATE::NONE;
  if (const auto teleType = txtDialog->GetComponent<TeleTypeEffect>()) {
    teleType->OnFirstTimeFinished = {this, [this](TeleTypeEffect&) { dialogState = DIALOG_STATE::FULL_TEXT; }};
  }
}

void DialogScript::Tap() {
  if (dialogState == DIALOG_STATE::NONE) {
    if (const auto teleType = txtDialog->GetComponent<TeleTypeEffect>()) teleType->ForceFinish();
    // Set here too, so that a bubble without the typing effect also takes two taps to close.
    dialogState = DIALOG_STATE::FULL_TEXT;
  } else if (dialogState == DIALOG_STATE::FULL_TEXT) {
    dialogState = DIALOG_STATE::COMPLETED;
    OnDialogCompleted();
  }
}

void DialogArrowScript::Update() {
  if (Object().GetComponentInParent<DialogScript>()->State() == DIALOG_STATE::FULL_TEXT) {
    GetComponent<Animator>()->Play("dialog_arrow");
  }
}

void DialogController::ShowDialog(const std::string& message, Delegate<> onDialogBecameInvisible) {
  OnDialogBecameInvisible = std::move(onDialogBecameInvisible);
  if (dialog->Object().IsActive()) return;
  dialog->SetMessage(message);
  dialog->OnDialogCompleted = {this, &DialogController::Close};
  dialog->Object().SetActive(true);
}

void DialogController::Close() {
  // Hidden before the callback runs, because a dialog opened from that callback would otherwise
  // find the bubble active and lose its message.
  dialog->Object().SetActive(false);
  OnDialogBecameInvisible();
}
