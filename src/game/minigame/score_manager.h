#pragma once

#include <algorithm>

#include "game/core/singleton.h"

namespace minigame {

// What a hit is worth, or a round so far.
struct Point {
  void Describe(Fields& fields) {
    fields.Optional("enemyNumber", enemyNumber);
    fields.Optional("goldNumber", goldNumber);
  }
  Point operator+(Point other) const { return {enemyNumber + other.enemyNumber, goldNumber + other.goldNumber}; }
  bool operator==(const Point&) const = default;

  int enemyNumber = 0;
  int goldNumber = 0;
};

// The round's hits and gold. Neither ever falls below 0.
class ScoreManager : public InstanceManager<ScoreManager> {
 public:
  void Describe(Fields& fields) override { fields.State("currentPoint", currentPoint); }

  void AddPoint(Point point) {
    const Point sum = currentPoint + point;
    currentPoint = {std::max(sum.enemyNumber, 0), std::max(sum.goldNumber, 0)};
    OnPointChanged(currentPoint);
  }

  Point currentPoint;
  Signal<Point> OnPointChanged;
};

}  // namespace minigame
