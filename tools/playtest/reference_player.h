#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/core/random.h"
#include "playtest/driver.h"

class BaseWeapon;
class PlayerController;

namespace playtest {

// A fair stand-in for a person in a level: one finger, a quarter of a second to react, and an aim that wanders. It
// shoots whatever will reach the barricade soonest, with the best loaded gun that can hurt it, throws grenades at
// crowds and taps through bubbles, cards and hints. It spends nothing unless told to, and leaves offers and end screens
// alone.
//
//   driver.Extension<ReferencePlayer>().mode = ReferencePlayer::Mode::Fight;
class ReferencePlayer {
 public:
  // One that only watches taps through what stops the level, and never fires.
  enum class Mode { Off, Watch, Fight };

  explicit ReferencePlayer(Driver& driver);

  // Where the button of a hint that is showing can be touched.
  static std::optional<Vec2> HintButton();

  Mode mode = Mode::Off;
  // Pays rubies for a missile strike when it is hurt and the barricade is mobbed.
  bool callsSupport = false;

 private:
  struct Threat {
    Ref<SceneObject> object;
    Vec2 position{};
    // World units a second.
    Vec2 velocity{};
    float secondsToHero = 0;
    bool isProjectile = false;
    bool isBoss = false;
    // That of its collider.
    Layer layer;
  };

  void Step();
  void Forget();
  std::optional<Vec2> Interruption() const;

  void Look(Vec2 hero);
  void Fight(const PlayerController& hero);
  bool SwitchGun(const PlayerController& hero, const Threat& target);
  bool ThrowGrenade();
  bool CallSupport(const PlayerController& hero);
  void Aim(const PlayerController& hero, const Threat& target);

  // Plans a press at one point, a slide to the other and a release.
  void Drag(Vec2 from, Vec2 to, int slideFrames);
  void Tap(Vec2 point) { Drag(point, point, 0); }
  // Puts the finger at a point of the Screen, or lifts it.
  void PutFinger(std::optional<Vec2> point);

  Driver& driver;
  RandomStream random;
  std::optional<Vec2> finger;
  // The finger's place in each coming frame.
  std::deque<std::optional<Vec2>> plan;
  // By the id of the object.
  std::map<int, Threat> threats;
  // The worst threat of each recent frame. The oldest is the one it has had time to react to.
  std::deque<Threat> noticed;
  float aimErrorDegrees = 0;
  long nextSwitchFrame = 0;
};

}  // namespace playtest
