#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/framework/menu.h"

class DialogMenu;

// What the modal dialog asks, and what its answers do.
//
//   DialogBuilder().SetTitle("NOTICE").SetMessage(question).SetOnPositiveButtonClick({this, &Shop::Buy}).Show();
struct DialogBuilder {
  DialogBuilder& SetTitle(std::string text) { return Set(title, std::move(text)); }
  DialogBuilder& SetMessage(std::string text) { return Set(message, std::move(text)); }
  DialogBuilder& SetCancelable(bool canCancel) { return Set(cancelable, canCancel); }
  DialogBuilder& SetOnPositiveButtonClick(Delegate<> action) { return Set(OnPositiveButtonClick, std::move(action)); }
  DialogBuilder& SetOnNegativeButtonClick(Delegate<> action) { return Set(OnNegativeButtonClick, std::move(action)); }
  DialogBuilder& SetOnCancel(Delegate<> action) { return Set(OnCancel, std::move(action)); }
  Ref<DialogMenu> Show() const;

  std::string title;
  std::string message;
  // Whether the back key closes it, which runs only OnCancel.
  bool cancelable = true;
  Delegate<> OnPositiveButtonClick;
  Delegate<> OnNegativeButtonClick;
  Delegate<> OnCancel;

 private:
  template <class T>
  DialogBuilder& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }
};

// The modal question that any screen may ask. It closes before an answer's action runs, so the action may open others.
class DialogMenu : public DialogOf<DialogMenu> {
 public:
  static Ref<DialogMenu> Show(const DialogBuilder& question);
  static void Hide();

  void Describe(Fields& fields) override;
  void OnBackPressed() override;

  Ref<Text> txtTitle;
  Ref<Text> txtMessage;
  Ref<Button> btnOK;
  Ref<Button> btnClose;

 private:
  void OnCreate() override;
  void Answer(Delegate<> action);

  DialogBuilder shown;
};
