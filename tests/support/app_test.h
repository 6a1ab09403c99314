#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/prelude.h"

// A running application with an empty world, a save in memory and a virtual clock. Any fault fails the test.
class AppTest : public testing::Test {
 protected:
  AppTest();
  ~AppTest() override;

  // A new application on the same save, with an empty world.
  void Restart();
  void Step(int frames = 1);
  // Seconds of real time.
  void Wait(float seconds);

  // Instantiates an object written in YAML.
  Ref<SceneObject> Spawn(const std::string& yaml);
  template <class T>
  Ref<T> Spawn(const std::string& yaml) {
    return Spawn(yaml)->GetComponentInChildren<T>(Inactive::Include);
  }

  bool Logged(std::string_view fragment) const;
  // The faults so far, which then no longer fail the test.
  std::vector<std::string> TakeFaults();

  platform::Preferences preferences;
  platform::Clock clock;
  Device device{preferences, clock};
  std::optional<Application> app;
  std::vector<std::string> log;

 private:
  std::vector<std::string> faults;
};
