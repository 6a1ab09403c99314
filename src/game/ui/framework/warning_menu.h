#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/framework/menu.h"

enum class WarningType { Normal, Dangerous };
ENUM_NAMES(WarningType, Normal, Dangerous)

// The banner across a level that announces a wave.
class WarningMenu : public DialogOf<WarningMenu> {
 public:
  static void Show(const std::string& message, WarningType type);
  // Fades it out first. A Show in the meantime keeps it.
  static void Hide();

  void Describe(Fields& fields) override;
  void OnBackPressed() override {}

 private:
  void OnCreate() override;
  void Announce(const std::string& message, WarningType type);
  void FadeTo(float opacity);
  Routine FadeAndClose();

  Ref<Text> txtMessageNormal;
  Ref<Text> txtMessageDangerous;
  Ref<Image> imageLine;
  std::vector<Ref<Image>> imageArrow;
  Sprite lineRed;
  Sprite arrowRed;
  Sprite lineGreen;
  Sprite arrowGreen;
  RoutineHandle hiding;
};
