#pragma once

#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "game/core/singleton.h"

// A path through the places of other objects.
class PathEx : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("pathTrans", pathTrans); }
  // In the world, as they stand now.
  std::vector<Vec2> GetWps() const;

 private:
  std::vector<Ref<SceneObject>> pathTrans;
};

namespace minigame {

// The Text beside it floats along one of its paths, fades, and goes back to the pool.
class HUDText : public Component {
 public:
  void Describe(Fields& fields) override;
  void Execute();

  // Seconds along the path, and of the fade after it.
  float duration = 1;
  float fadeOutDuration = 0.5f;
  Ease easeType = Ease::OutQuad;
  bool overrideCommonSettings = false;

 private:
  void FadeOut();

  std::vector<Ref<PathEx>> pathExs;
};

// Sends up the numbers that say what a hit was worth.
class HUDManager : public InstanceManager<HUDManager> {
 public:
  void Describe(Fields& fields) override;

  void ShowText(const Template& hudTextPrefab, const std::string& text, Vec2 position);
  void ShowHudGoldText(const std::string& text, Vec2 position) { ShowText(hudGoldPrefab, text, position); }
  void ShowHudLivesText(const std::string& text, Vec2 position) { ShowText(hudLivesPrefab, text, position); }

 private:
  Template hudGoldPrefab;
  // A hostage's penalty.
  Template hudLivesPrefab;
  // The common settings.
  float hudDuration = 1;
  float fadeDuration = 0.5f;
  Ease easeType = Ease::OutQuad;
  float fonSize = 60;
};

// A comic-book bang that bounces up to its size. `startFadeTime` into the bounce, it fades in from nothing.
class BangTextEffect : public Component {
 public:
  void Describe(Fields& fields) override;

  // From the hole.
  Vec2 bangEffectOffset{0, 2};

 private:
  void OnEnable() override { StartRoutine(Pop()); }
  Routine Pop();

  // The child that carries the sprite.
  Ref<SceneObject> text;
  float startFadeTime = 0.5f;
  float effectDuration = 1;
  float endScale = 1;
};

}  // namespace minigame
