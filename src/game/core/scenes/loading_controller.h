#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/singleton.h"

class Animator;
class Image;
class Text;

// The curtain of a scene: two blast doors with a tip on them. It closes over the old scene, stays shut through the
// "Loading" scene, and opens over the new one two seconds after that has started.
class LoadingController : public InstanceManager<LoadingController> {
 public:
  struct TipContent {
    void Describe(Fields& fields) {
      fields.Optional("message", message);
      fields.Optional("image", image);
    }

    std::string message;
    Sprite image;
  };

  void Describe(Fields& fields) override;

  // Closes the doors, then goes through "Loading" to the scene. Both set the time scale to 1.
  void Loading(const std::string& sceneName);
  // For when the doors are shut already.
  void LoadingWithoutClose(const std::string& sceneName);
  // Shows the doors shut at once.
  void Closed();
  void Open();
  // For a show that would be wasted behind the doors. Ends once they begin to open, and not before the next frame.
  static Routine WaitForOpening();

 private:
  void OnStart() override;
  Routine LoadTargetScene();
  Routine OpenDoors();
  void ShowTip();
  void ComeToFront();
  Routine PlayCloseAnimation();
  void OnClosed();
  void OnOpened();

  Ref<Animator> anim;
  Ref<Image> image;
  Ref<Text> message;
  float closingAnimDuration = 1.2f;
  float delayActivation = 2;
  // Shown until the player has made some progress.
  TipContent onboardingTip;
  std::vector<TipContent> tipContents;
  RoutineHandle opening;
  RoutineHandle closing;
  // Once asked to shut, the doors no longer open by themselves.
  bool isLeaving = false;
};
