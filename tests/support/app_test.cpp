/*
 * Runs the application for tests, one fixed step at a time. Log lines are sorted into faults and
 * the rest, and a fault that nobody has taken fails the test at its end.
 */
#include "support/app_test.h"

#include "game/game.h"

AppTest::AppTest() : clock(*platform::ParseLocalTime("2027-01-15T12:00:00")) {
  Log::SetSink([this](Log::Level level, std::string_view line) {
    (level == Log::Level::Fault ? faults : log).emplace_back(line);
  });
  RegisterGameComponents();
  Restart();
}

AppTest::~AppTest() {
  // The application goes first, so that faults during its shutdown are still collected; the sink
  // uses this object and must be removed before it dies.
  app.reset();
  Log::SetSink({});
  EXPECT_THAT(faults, testing::IsEmpty());
}

void AppTest::Restart() {
  app.reset();
  app.emplace(device, Application::Options{});
}

void AppTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // What the ad networks said on their own thread reaches the game at the start of the frame.
    device.standIns.houseAds.Settle();
    app->Step();
  }
}

// Rounds to whole frames, so a wait below half a step runs none.
void AppTest::Wait(float seconds) { Step(RoundToInt(seconds / Time::kStep)); }

Ref<SceneObject> AppTest::Spawn(const std::string& yaml) { return Instantiate(Template::FromText(yaml)); }

bool AppTest::Logged(std::string_view fragment) const {
  return std::ranges::any_of(log, [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

// Leaves the list empty, which is what the destructor checks for.
std::vector<std::string> AppTest::TakeFaults() { return std::exchange(faults, {}); }
