#pragma once

#include "engine/ui/image.h"
#include "game/core/display_sprites.h"

// Shows an item on the Image beside it. A locked item without a locked picture is a silhouette, and any locked item
// wears the padlock.
class GearPicture : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("padlock", padlock); }

  // Each stands in for the other.
  static Sprite EquipSprite(const DisplaySprites& set) { return set.equipSprite ? set.equipSprite : set.shopSprite; }
  static Sprite ShopSprite(const DisplaySprites& set) { return set.shopSprite ? set.shopSprite : set.equipSprite; }

  void Show(const Sprite& sprite, bool isUnlock = true, const Sprite& lockedSprite = {}) {
    Image& image = *GetComponent<Image>();
    image.sprite = isUnlock || !lockedSprite ? sprite : lockedSprite;
    image.color = isUnlock || lockedSprite ? Color::White() : Color::Black();
    if (padlock) padlock->SetActive(!isUnlock);
  }

 private:
  Ref<SceneObject> padlock;
};
