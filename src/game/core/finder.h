#pragma once

#include "game/core/singleton.h"

class GamePlayManager;
class GooglePlayGame;
class PlayerController;
class ScoreController;
class SocialManager;
class TutorialManager;

// Quick access to the services of the current scene: `Finder::Instance()->playerController()`. Each is found by type on
// first use and again whenever it has gone, and is empty when the scene has none. The getters are templates only so
// that a caller includes the header of the service it asks for, and no other.
class Finder : public InstanceManager<Finder> {
 public:
  template <class T = GamePlayManager>
  Ref<T> gamePlayerManager() {
    return Get<T>();
  }
  template <class T = PlayerController>
  Ref<T> playerController() {
    return Get<T>();
  }
  template <class T = ScoreController>
  Ref<T> scoreController() {
    return Get<T>();
  }
  template <class T = SocialManager>
  Ref<T> socialManager() {
    return Get<T>();
  }
  template <class T = GooglePlayGame>
  Ref<T> googlePlayGame() {
    return Get<T>();
  }
  template <class T = TutorialManager>
  Ref<T> tutorialManager() {
    return Get<T>();
  }

  // Overrules the search.
  template <class T>
  void Set(Ref<T> service) {
    *cache<T> = service;
  }

 private:
  template <class T>
  Ref<T> Get() {
    if (!*cache<T>) *cache<T> = FindFirst<T>();
    return *cache<T>;
  }

  template <class T>
  static inline PerRun<Ref<T>> cache;
};
