#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/services/fire_base_event.h"

// A key and a value that ride along with a report. No tracker listens, so it keeps neither.
struct Parameter {
  template <class T>
  Parameter(std::string_view, const T&) {}
};

// Where the game reports what the player does. It forwards nothing; a back end would be wired in here.
class OneTracker : public Component {
 public:
  // Made on first use, and kept across scenes.
  static Ref<OneTracker> Instance();

  void TrackingSceen(std::string_view) {}
  void SetUserProperty(std::string_view, std::string_view) {}
  void TriggerEvent(std::string_view, const std::vector<Parameter>& = {}) {}
  template <class T>
  void TriggerEvent(std::string_view name, std::string_view parameterName, const T& value) {
    TriggerEvent(name, {Parameter(parameterName, value)});
  }

  // The scene loaded last.
  std::string sceneName;

 private:
  void OnCreate() override;
};
