#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/framework/menu.h"

// The notices that pass over a level. They run in game time, and let touches through.

// The 3, 2, 1 before play. Its Animator has "ShowUp", which follows the last number.
class NotificationReadyGame : public DialogOf<NotificationReadyGame> {
 public:
  // Ends when the countdown has closed.
  static Routine ShowUp();
  static void Hide() { Close(); }

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnBackPressed() override {}

 private:
  Routine CountNumber();
  void ShowNumberImage(int index, float fadeoutDuration);

  Ref<Image> imageTextNotification;
  // From 1 upwards.
  std::vector<Sprite> imageTextNumbers;
  // One for each number, and a last one for the start.
  std::vector<AudioClipExtend> readySounds;
};

// The one-line toast.
class NotificationMenu : public DialogOf<NotificationMenu> {
 public:
  // Leaves a pending auto-hide in place.
  static void Show(const std::string& message);
  // Replaces a pending auto-hide with one a second from now, or with none.
  static void Show(const std::string& message, bool IsAutoHide);
  static void Hide();

  void Describe(Fields& fields) override;
  void OnBackPressed() override { CloseDialog(); }
  void CloseDialog();

 private:
  Ref<Text> txtMessage;
  bool isShow = false;
};

// Says for three seconds that the missiles are on their way.
class NotificationCallBackupMenu : public DialogOf<NotificationCallBackupMenu> {
 public:
  static void Show();

  void Describe(Fields& fields) override;
  void HideMenu();
  void Hide() { Close(); }
};

// Shows a price leaving the wallet. The Animator beside it has "ShowUp", which also hides it again.
class NotificationPaymentAutoHide : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("textCost", textCost); }
  void ShowPayment(int cost);

 private:
  Ref<Text> textCost;
};
