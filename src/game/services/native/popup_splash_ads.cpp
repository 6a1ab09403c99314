/*
 * Adds the bonus gold as soon as the popup starts, so closing it by whatever route cannot lose the
 * gift. The native ad is requested at the same time and hidden again when the popup is disabled.
 */
#include "game/services/native/popup_splash_ads.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/helpers/text.h"
#include "game/core/money_system.h"
#include "game/services/ads/ad_manager.h"

void PopupSplashAds::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Required("buttonClose", buttonClose);
  fields.Required("labelCoin", labelCoin);
  fields.Optional("coinBonus", coinBonus);
}

void PopupSplashAds::OnStart() {
  labelCoin->text = "+" + TextUtil::N0(coinBonus);
  MoneySystem::Instance().AddGolds(coinBonus);
  buttonClose->onClick.Add(&PopupSplashAds::Hide);
  // Without an ad manager the popup still opens and pays; only the ad is left out.
  if (const auto ads = AdManager::Instance()) ads->ShowNative(0.1f, 0.5f, 0.9f, "default");
}

// However it goes: by its button, by the back key or with its scene.
void PopupSplashAds::OnDisable() {
  if (const auto ads = AdManager::Instance()) ads->HideNative();
}
