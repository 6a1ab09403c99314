#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

class Image;
class Text;

// A house ad on screen: a tip about the game. As a video it counts down and is watched once its time is up.
class HouseAdCard : public Component {
 public:
  struct Tip {
    void Describe(Fields& fields);

    Sprite picture;
    std::string headline, body;
  };

  void Describe(Fields& fields) override;
  void ShowTip(const Tip& tip);
  void Close();

 private:
  void Update() override;

  Ref<Image> picture, progress;
  Ref<Text> headline, body, countdown;
  bool isFullScreen = false;
  // 0 for a card that only waits to be closed.
  float videoSeconds = 0;
  float elapsed = 0;
};

// Puts on screen whatever the stand-in ad networks are showing. The game stands still under a full-screen ad.
class HouseAdPresenter : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void Update() override;
  // Makes or destroys the card so that it exists while it is wanted. True when it has just been made.
  bool Keep(Ref<SceneObject>& card, bool isWanted, const Template& look);

  Template video, interstitial, banner, native;
  std::vector<HouseAdCard::Tip> tips;
  std::size_t nextTip = 0;
  Ref<SceneObject> fullScreenCard, bannerCard, nativeCard;
};
