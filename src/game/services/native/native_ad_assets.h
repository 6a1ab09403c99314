#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

// What a loaded native ad offers.
struct NativeAdAssets {
  std::string textTitle, textBody, textAction;
  Sprite iconMain;
  std::vector<Sprite> imageAds;
  Sprite iconAdChoice;
};
