#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

// The pictures of a piece of equipment, from one upgrade level on.
struct DisplaySprites {
  void Describe(Fields& fields) {
    fields.Optional("shopSprite", shopSprite);
    fields.Optional("equipSprite", equipSprite);
    fields.Optional("equipSpriteLocked", equipSpriteLocked);
    fields.Optional("inGameSprite", inGameSprite);
    fields.Optional("inGameSpriteInactive", inGameSpriteInactive);
    fields.Optional("clip", clip);
    fields.Optional("level", level);
  }

  Sprite shopSprite;
  Sprite equipSprite;
  Sprite equipSpriteLocked;
  Sprite inGameSprite;
  Sprite inGameSpriteInactive;
  // The name of an animation of the item.
  std::string clip;
  int level = 0;
};
