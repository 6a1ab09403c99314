/*
 * Asks the player to rate the game, and hands the answer to the callback given to Show.
 */
#include "game/ui/menus/rate_menu.h"

#include <utility>

#include "engine/device.h"
#include "game/services/one_tracker.h"
#include "platform/build_info.h"

// The market scheme is Android's way to open an app's page in the store.
void OpenStorePage() { Device::Current().openAddress(fmt::format("market://details?id={}", platform::kApplicationId)); }

void RateMenu::Show(Delegate<bool> onMenuClosed) {
  Open()->OnMenuClosed = std::move(onMenuClosed);
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_RATE);
}

void RateMenu::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Optional("buttonRate", buttonRate);
  fields.Optional("buttonClose", buttonClose);
}

void RateMenu::OnStart() {
  if (buttonRate) buttonRate->onClick.Add(this, &RateMenu::Rate);
  if (buttonClose) buttonClose->onClick.Add(this, &RateMenu::Hide);
}

void RateMenu::Rate() {
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_RATE_MENU_CLICK);
  OpenStorePage();
  // True means that the player went to the store page, not that a rating was given.
  Finish(true);
}

void RateMenu::Finish(bool hasRated) {
  // Emptied before the call, so that the callback gets one answer at most.
  std::exchange(OnMenuClosed, nullptr)(hasRated);
  Dismiss();
}
