#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "playtest/driver.h"

namespace playtest {

// Plays at random to find faults. Blind touches alone would never get far, so it mixes them with taps on whatever
// control it has tried least, trips to open levels and spells of the reference player, and now and then restarts the
// game, changes how ads go or moves the clock.
//
// A fault is an exception, an overdraft, a place that no input leaves, or a level that runs on with nobody to fight.
// Each is printed with what led to it, and play goes on from a restart.
class Monkey {
 public:
  explicit Monkey(Driver& driver);

  // Launches the game unless it is running.
  void Play(double minutes);
  // The screens and levels that it has been to.
  std::string Coverage() const;

  int inputs = 0;
  int faults = 0;

 private:
  void Act();
  void TapBlindly();
  void TapControl();
  void TapTwoControls();
  void Drag();
  void TurnWheel();
  void PressBack();
  void Idle();
  void Fight();
  void HeadForLevel();
  void Minimise();
  void ChangeAds();
  void MoveClock();
  void Restart();

  bool Chance(float share) { return random.Value() < share; }
  Vec2 AnyPoint();
  std::optional<Vec2> LeastTriedControl();
  void Stroke(int finger, Vec2 from, Vec2 to, int frames);
  // Counts an input, and remembers it for the report of a fault.
  void Note(const std::string& input);

  void WatchNewRun();
  void Watch();
  void Report(const std::string& fault);

  Driver& driver;
  RandomStream random;
  long frame = 0;
  std::deque<std::string> lastInputs;
  // Taps so far, by the control's path.
  std::map<std::string, int> tries;
  std::set<std::string> screens;
  std::set<std::string> levels;

  // The scene and its front screen.
  std::string place;
  long placeChangeFrame = 0;
  long sceneChangeFrame = 0;
  // Of a level in play with no enemy in it.
  int emptyFieldSeconds = 0;
};

}  // namespace playtest
