#pragma once

#include <string>
#include <string_view>

#include "engine/prelude.h"
#include "engine/tween/ease.h"

// Makes the Text beside it count towards a number. A count lasts 50 frames, at any time scale. A format is "N0", for
// thousands separators, or "D" and a least number of digits.
class NumberCounterEffect : public Component {
 public:
  void Describe(Fields& fields) override;

  // An empty format keeps the one in use.
  void AddValue(int amount, std::string_view format = {}, bool playAnimation = true);
  // Shows it at once.
  void SetValue(int value);
  // What the label ends on.
  int Value() const { return currentValue; }

 private:
  void Update() override;
  void ShowNumber(int number);

  Curve counterCurve;
  std::string formatValue = "N0";
  int currentValue = 0;
  int countNumber = 0;
  int framesCounted = 0;
  bool isCounting = false;
};
