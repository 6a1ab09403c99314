/*
 * Registers the components of the game's services with the engine through a single function. The
 * calls are grouped by area: the ad manager and networks with the house ads, the ad placements,
 * the native ads, the social features, and last tracking with notifications. BaseAdNetwork is left
 * out, and only the adapters derived from it are named.
 */
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/ad_networks.h"
#include "game/services/ads/house_ad_presenter.h"
#include "game/services/local_notification_manager.h"
#include "game/services/native/native_ad_controller.h"
#include "game/services/native/native_ad_panel.h"
#include "game/services/native/popup_splash_ads.h"
#include "game/services/one_tracker.h"
#include "game/services/placements/ads_controller.h"
#include "game/services/placements/ads_networks.h"
#include "game/services/placements/test_ads.h"
#include "game/services/social/friend_avatars.h"
#include "game/services/social/google_play_game.h"
#include "game/services/social/social_manager.h"

void RegisterServiceComponents() {
  RegisterComponents<AdManager, GoogleAdNetwork, VantorAdNetwork, IronSourceAdNetwork, HouseAdPresenter, HouseAdCard>();
  RegisterComponents<ZXAds::AdsController, ZXAds::AdmobAds, ZXAds::VantorAds, ZXAds::TestAds, ZXAds::ZxAdsUI>();
  RegisterComponents<NativeAdController, NativeAdAssetPrefab, PanelNativeAdUGUI, PopupSplashAds>();
  RegisterComponents<SocialManager, GooglePlayGame, MapMenuSocial, FriendAvatars, AvatarImage>();
  RegisterComponents<OneTracker, LocalNotificationManager>();
}
