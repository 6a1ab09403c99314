/*
 * The notices shown over a level: a countdown, a toast, a missile notice and a price. The
 * countdown is a routine that its caller can await, while the toast and the missile notice close
 * through delayed calls made by name. Those names have to match the ones registered in Describe.
 * The price relies on its Animator alone.
 */
#include "game/ui/hud/notifications.h"

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

namespace {

constexpr int kCountFrom = 3;
constexpr float kSecondsPerNumber = 0.8f;
constexpr float kToastSeconds = 1;
constexpr float kBackupNoticeSeconds = 3;

}  // namespace

void NotificationReadyGame::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Required("imageTextNotification", imageTextNotification);
  fields.Required("imageTextNumbers", imageTextNumbers);
  fields.Required("readySounds", readySounds);
}

void NotificationReadyGame::Validate() {
  Dialog::Validate();
  // The extra sound, at index kCountFrom, is the one for the start.
  if (imageTextNumbers.size() != kCountFrom || readySounds.size() != kCountFrom + 1)
    throw std::invalid_argument("it needs three numbers and four sounds");
}

Routine NotificationReadyGame::ShowUp() {
  const Ref<NotificationReadyGame> dialog = Open();
  // The wait below also ends if the dialog disappears before its routine has finished, so the
  // caller is not left hanging.
  const RoutineHandle counting = dialog->StartRoutine(dialog->CountNumber());
  while (dialog && counting.IsRunning()) co_await NextFrame();
}

Routine NotificationReadyGame::CountNumber() {
  Object().tint.a = 1;
  imageTextNotification->Object().SetActive(true);
  // The sprites ascend, so index 2 shows the 3 and index 0 the 1. Three numbers of 0.8 seconds
  // take 2.4 seconds.
  for (int index = kCountFrom - 1; index >= 0; --index) {
    ShowNumberImage(index, kSecondsPerNumber);
    SoundManager::Instance()->PlaySound(readySounds[index]);
    co_await Seconds(kSecondsPerNumber);
  }
  const Ref<Animator> animator = GetComponent<Animator>();
  animator->Restart("ShowUp");
  SoundManager::Instance()->PlaySound(readySounds[kCountFrom]);
  // The length is read after the restart, so that it belongs to "ShowUp". One more second passes
  // before the dialog closes.
  co_await Seconds(animator->StateLength() + 1);
  Close();
}

void NotificationReadyGame::ShowNumberImage(int index, float fadeoutDuration) {
  SceneObject& number = imageTextNotification->Object();
  imageTextNotification->sprite = imageTextNumbers[index];
  // All numbers share one object, so the last one's tweens must end before its opacity and scale
  // are reset.
  Tween::KillAll(number);
  number.tint.a = 1;
  number.SetLocalScale(1);
  Tween::Opacity(number, 0, fadeoutDuration).SetEase(Ease::InQuart);
  Tween::Scale(number, {}, fadeoutDuration).SetEase(Ease::InCubic);
}

void NotificationMenu::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Optional("txtMessage", txtMessage);
  fields.Method("CloseDialog", &NotificationMenu::CloseDialog);
}

void NotificationMenu::Show(const std::string& message) {
  // A toast already on show is reused and only its text changes. One that CloseDialog has marked
  // as hidden is opened anew.
  const Ref<NotificationMenu> toast = Instance() && Instance()->isShow ? Instance() : Open();
  toast->isShow = true;
  if (toast->txtMessage) toast->txtMessage->text = message;
}

void NotificationMenu::Show(const std::string& message, bool IsAutoHide) {
  Show(message);
  // Otherwise the timer of an earlier message could close this one too soon.
  Instance()->CancelCalls();
  if (IsAutoHide) Instance()->CallLater("CloseDialog", kToastSeconds);
}

void NotificationMenu::Hide() {
  if (Instance()) Instance()->CloseDialog();
}

void NotificationMenu::CloseDialog() {
  isShow = false;
  // A call still pending could otherwise close a toast opened later.
  CancelCalls();
  Close();
}

void NotificationCallBackupMenu::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Method("Hide", &NotificationCallBackupMenu::Hide);
}

void NotificationCallBackupMenu::Show() { Open()->HideMenu(); }

void NotificationCallBackupMenu::HideMenu() { CallLater("Hide", kBackupNoticeSeconds); }

void NotificationPaymentAutoHide::ShowPayment(int cost) {
  textCost->text = fmt::format("-{}", cost);
  GetComponent<Animator>()->Restart("ShowUp");
}
