#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/fields.h"

enum class AdNetwork { Admob = 1, Vantor, IronSource };
ENUM_NAMES(AdNetwork, Admob, Vantor, IronSource)

enum class NativeAdNetworks { Admob, Facebook };
ENUM_NAMES(NativeAdNetworks, Admob, Facebook)

enum class BannerAnchor { Bottom, Top };
ENUM_NAMES(BannerAnchor, Bottom, Top)

enum class ScreenAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Unit ids by name. The unit "default" serves the names that are missing.
using NativeAdUnitGroup = std::map<std::string, std::string>;

struct GoogleAdData {
  std::string appId, rewardId, bannerId, videoId, nativeId, staticId;
};

struct VantorAdData {
  std::string gameId;
};

// How ads are served. The ad manager has one, whose ids come from the settings file; of the copy that the remote
// configuration brings, only the two native groups are used.
struct AdNetworkSetting {
  void Describe(Fields& fields) {
    fields.Optional("prioritys", prioritys);
    fields.Optional("nativePrioritys", nativePrioritys);
    fields.Optional("bannerAnchor", bannerAnchor);
  }

  std::vector<AdNetwork> prioritys;
  std::vector<NativeAdNetworks> nativePrioritys;
  GoogleAdData googleAdData;
  VantorAdData vantorAdData;
  std::string ironSourceAppId;
  BannerAnchor bannerAnchor = BannerAnchor::Bottom;
  NativeAdUnitGroup FacebookNatives;
  NativeAdUnitGroup AdmobNatives;
  std::string facebookNativePlacementId;
};
