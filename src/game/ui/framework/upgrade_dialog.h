#pragma once

#include <array>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/framework/menu.h"

class UpgradeDialog;

// What the unlock and upgrade dialog offers. A blank title or button text keeps the dialog's own, and a blank price is
// not shown.
struct UpgradeDialogBuilder {
  // One bar, before and after, from 0 to 1.
  struct Power {
    std::string title;
    float oldLevel = 0;
    float newLevel = 0;
    std::string delta;
  };

  UpgradeDialogBuilder& SetDialogTitle(std::string text) { return Set(dialogTitle, std::move(text)); }
  UpgradeDialogBuilder& SetWeaponTitle(std::string text) { return Set(weaponTitle, std::move(text)); }
  UpgradeDialogBuilder& SetWeaponIcon(Sprite icon) { return Set(weaponIcon, std::move(icon)); }
  UpgradeDialogBuilder& SetWeaponLevel(float fill) { return Set(weaponLevel, fill); }
  // The rows are 0, 1 and 2.
  UpgradeDialogBuilder& SetPower(std::size_t row, Power power) { return Set(powers.at(row), std::move(power)); }
  UpgradeDialogBuilder& SetCostInGold(std::string text) { return Set(costInGold, std::move(text)); }
  UpgradeDialogBuilder& SetCostInRuby(std::string text) { return Set(costInRuby, std::move(text)); }
  UpgradeDialogBuilder& SetPositiveButtonText(std::string text) { return Set(positiveButtonText, std::move(text)); }
  UpgradeDialogBuilder& SetOnPositiveButtonClick(Delegate<> call) {
    return Set(OnPositiveButtonClick, std::move(call));
  }
  UpgradeDialogBuilder& SetOnNegativeButtonClick(Delegate<> call) {
    return Set(OnNegativeButtonClick, std::move(call));
  }
  Ref<UpgradeDialog> Show() const;

  std::string dialogTitle;
  std::string weaponTitle;
  Sprite weaponIcon;
  float weaponLevel = 0;
  std::array<Power, 3> powers;
  std::string costInGold;
  std::string costInRuby;
  std::string positiveButtonText;
  Delegate<> OnPositiveButtonClick;
  Delegate<> OnNegativeButtonClick;

 private:
  template <class T>
  UpgradeDialogBuilder& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }
};

// Offers to unlock or upgrade one thing, with its bars before and after and its price. OK leaves it open: whoever
// showed it hides it once the wallet has answered.
class UpgradeDialog : public DialogOf<UpgradeDialog> {
 public:
  static Ref<UpgradeDialog> Show(const UpgradeDialogBuilder& offer);
  static void Hide();

  void Describe(Fields& fields) override;

  Ref<Button> btnOK;
  Ref<Button> btnClose;

 private:
  struct PowerRow {
    void Describe(Fields& fields);

    Ref<Text> PowerTitle;
    Ref<Image> OldPowerLevel;
    Ref<Image> NewPowerLevel;
    Ref<Text> DeltaPowerLevel;
  };

  void OnCreate() override;
  void Fill(const UpgradeDialogBuilder& offer);

  Ref<Text> dialogTitle;
  Ref<Text> weaponTitle;
  Ref<Image> weaponIcon;
  Ref<Image> weaponLevel;
  std::vector<PowerRow> powers;
  Ref<SceneObject> Gold;
  Ref<SceneObject> Ruby;
  Delegate<> onAccept;
  Delegate<> onRefuse;
};
