/*
 * Fades the credits in, reveals the skip button when they have finished moving, and calls back
 * once the player closes them. The fades run in real time.
 */
#include "game/ui/menus/credits_menu.h"

#include <utility>

#include "engine/tween/tween.h"

namespace {

constexpr float kFadeSeconds = 2;

}  // namespace

void CreditsMenu::Show(Delegate<> callBackSkipCredits) {
  const Ref<CreditsMenu> credits = Open();
  Tween::Opacity(credits->Object(), 1, kFadeSeconds).InRealTime();
  if (callBackSkipCredits) credits->OnSkipCredit = std::move(callBackSkipCredits);
}

void CreditsMenu::SetActiveButtonSkip(bool enable) {
  const Ref<CreditsMenu> credits = Instance();
  // Asking for the state that the button is already in must not start its fade again.
  if (!credits || credits->buttonSkip->IsActive() == enable) return;
  credits->buttonSkip->SetActive(enable);
  Tween::Opacity(credits->buttonSkip, enable ? 1 : 0, kFadeSeconds).InRealTime();
}

void CreditsMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  fields.Required("buttonSkip", buttonSkip);
  fields.Method("CloseCredits", &CreditsMenu::CloseCredits);
  fields.Method("OnFinishMoveCredits", &CreditsMenu::OnFinishMoveCredits);
}

void CreditsMenu::OnCreate() {
  ScreenOf::OnCreate();
  // Both fades animate towards full opacity, so the menu and its button have to begin transparent.
  Object().tint.a = 0;
  buttonSkip->tint.a = 0;
  buttonSkip->SetActive(false);
}

void CreditsMenu::CloseCredits() {
  Close();
  std::exchange(OnSkipCredit, nullptr)();
}
