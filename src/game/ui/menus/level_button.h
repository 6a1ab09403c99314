#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/button.h"

// One level in a stage's list: its number and stars, or a lock.
class LevelButton : public Component {
 public:
  struct Images {
    void Describe(Fields& fields);

    Sprite unlockedImage;
    Sprite lockedImage;
    Sprite lockedPressedImage;
    Sprite starOn;
    Sprite starOff;
  };

  void Describe(Fields& fields) override;

  // Takes those that it has none of its own for.
  void SetDefaultImages(const Images& defaults);
  // Unlocking also puts every star out.
  void SetLocked(bool locked);
  bool IsLocked() const { return isLocked; }
  void SetStars(int count);
  void ShowStar(bool show);
  Ref<Button> GetButton() const { return GetComponent<Button>(); }

 private:
  void OnCreate() override { pressedUnlockedSprite = GetButton()->pressedSprite; }

  Ref<SceneObject> title;
  Ref<SceneObject> padlock;
  std::vector<Ref<Image>> stars;
  Images images;
  Sprite pressedUnlockedSprite;
  bool isLocked = false;
};
