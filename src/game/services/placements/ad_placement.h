#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/signal.h"

namespace ZXAds {

// A place in the game where an ad may appear.
enum class AdPlacement { Default, BottomBanner, Cinema, Revive, X2Victory, X2GameOver, FinishLevel, FinishMiniGame };
ENUM_NAMES(AdPlacement, Default, BottomBanner, Cinema, Revive, X2Victory, X2GameOver, FinishLevel, FinishMiniGame)

enum class AdType { Rewarded, Interstitial, Native, Banner };

// Not the ad manager's AdNetwork: the two are numbered differently.
enum class AdNetwork { Vungle, Admob, Adcolony, Vantor, Test, FAN };
ENUM_NAMES(AdNetwork, Vungle, Admob, Adcolony, Vantor, Test, FAN)

constexpr AdType GetAdType(AdPlacement placement) {
  if (placement == AdPlacement::BottomBanner) return AdType::Banner;
  const bool isExit = placement == AdPlacement::FinishLevel || placement == AdPlacement::FinishMiniGame;
  return isExit ? AdType::Interstitial : AdType::Rewarded;
}

// How an ad ended.
struct AdEndedEventArgs {
  bool WasCallToActionClicked = false;
  bool IsCompletedView = false;
  bool IsFailedToLoad = false;
  double TimeWatched = 0;
};

// What a caller wants to hear. Any may be empty.
struct AdListenerContainer {
  Delegate<> OnInitialize;
  // The ad ended, or none was ready.
  Delegate<AdNetwork, AdPlacement, const AdEndedEventArgs&> OnAdCompleted;
  Delegate<AdNetwork, AdPlacement> OnAdStarted;
  // The network has no ad, or failed to show the one it had.
  Delegate<AdNetwork, AdPlacement> OnAdFailedToLoad;
  Delegate<AdNetwork, AdPlacement> OnAdLoaded;
};

}  // namespace ZXAds
