#pragma once

#include <string>
#include <vector>

// How a scene editor should show a field. The game never reads these.

struct ReadOnlyAttribute {};

struct EditorButtonAttribute {};

// Shown according to one or two other fields.
struct ConditionalHideAttribute {
  std::string ConditionalSourceField;
  bool HideInInspector = false;
  bool Inverse = false;
  std::string ConditionalSourceField2;
};

// Shown while another field has one of two values.
struct ConditionalEnumHideAttribute {
  std::string ConditionalSourceField;
  int EnumValue1 = 0;
  int EnumValue2 = EnumValue1;
  bool HideInInspector = false;
  bool Inverse = false;
};

struct DropDownSelectionAttribute {
  // The label, then the options.
  explicit DropDownSelectionAttribute(const std::vector<std::string>& choices) {
    if (choices.empty()) return;
    label = choices.front();
    options.assign(choices.begin() + 1, choices.end());
  }

  std::string label;
  std::vector<std::string> options;
};
