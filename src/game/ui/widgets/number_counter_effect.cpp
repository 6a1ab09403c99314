/*
 * Counts a label up or down to a total over a fixed number of frames. `currentValue` is the goal
 * from the moment AddValue is called, while `countNumber` is what the label shows on the way
 * there. SetValue ends a running count, and Update uses it to finish.
 */
#include "game/ui/widgets/number_counter_effect.h"

#include "engine/ui/text.h"
#include "game/core/helpers/text.h"

namespace {

constexpr int kCountFrames = 50;

}  // namespace

void NumberCounterEffect::Describe(Fields& fields) {
  fields.Optional("formatValue", formatValue);
  fields.Optional("counterCurve", counterCurve);
  fields.State("currentValue", currentValue);
}

void NumberCounterEffect::AddValue(int amount, std::string_view format, bool playAnimation) {
  if (!format.empty()) formatValue = format;
  // Added as a double, since the sum of two ints could overflow.
  const int total = TruncateToInt(static_cast<double>(currentValue) + amount);
  if (!playAnimation) return SetValue(total);
  // Starts from the previous goal, even if the label had not reached it yet. It must be read
  // before the new total replaces it.
  countNumber = currentValue;
  currentValue = total;
  framesCounted = 0;
  isCounting = true;
}

void NumberCounterEffect::SetValue(int value) {
  currentValue = value;
  isCounting = false;
  ShowNumber(value);
}

void NumberCounterEffect::Update() {
  if (!isCounting) return;
  if (++framesCounted > kCountFrames) return SetValue(currentValue);
  const double share = counterCurve.Evaluate(Fraction(framesCounted, kCountFrames));
  // Goes from the number last shown, not from the start, so the shares build on each other:
  // towards 100, a share of 0.5 shows 50 and a following 0.6 shows 80.
  countNumber = RoundToInt(std::lerp(countNumber, currentValue, share));
  ShowNumber(countNumber);
}

void NumberCounterEffect::ShowNumber(int number) {
  // "D3" shows 7 as 007.
  GetComponent<Text>()->text =
      formatValue.starts_with('D') ? fmt::format("{:0{}}", number, std::atoi(&formatValue[1])) : TextUtil::N0(number);
}
