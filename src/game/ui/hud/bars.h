#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct OnBossHealthChange;

// The hero's health or shield, as a bar and a number.
class PlayerHealthBar : public Component {
 public:
  void Describe(Fields& fields) override;
  void ShowProgress(float progress, int health);

 private:
  Ref<Image> healthBar;
  Ref<Text> healthBarCount;
};

// Follows the health of whichever boss reports it.
class UIBossHealthBar : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("healthBarImage", healthBarImage); }

  void FillHealthBar(float maxHealth, float currentHealth) {
    healthBarImage->fill = Fraction(currentHealth, maxHealth);
  }
  // Fades it in.
  void EnableHealthBar();

 private:
  void OnCreate() override;
  void Follow(const OnBossHealthChange& event);

  Ref<Image> healthBarImage;
};

// A bar of separate cells, lit from the first.
class ProgressPartUI : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("parts", parts); }

  void SetProgress(float current, float max);
  // Switches the first `partsNumber` cells.
  void SetActiveParts(bool enable, int partsNumber);

 private:
  void OnCreate() override;

  std::vector<Ref<SceneObject>> parts;
  std::optional<int> litParts;
};
