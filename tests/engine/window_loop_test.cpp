#include "engine/window_loop.h"

#include <signal.h>

#include <thread>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "platform/graphics.h"
#include "support/app_test.h"

namespace {

// An X server of the test's own, which DISPLAY names while this lasts.
class VirtualDisplay {
 public:
  VirtualDisplay() : server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 480x270x24 -nolisten tcp -noreset", "r")) {
    int number = 0;
    if (fscanf(server, "%d %d", &process, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
  }
  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(process, SIGTERM);
    pclose(server);
  }

 private:
  FILE* server;
  pid_t process = 0;
};

// Ends the loop if the input never arrives.
class Watchdog : public Component {
  void Update() override {
    if (Time::RealNow() > 60) Application::Current().Quit();
  }
};

using RealWindow = AppTest;

TEST_F(RealWindow, ADragScrollsAListAndAClickPressesAButton) {
  const VirtualDisplay display;
  platform::Window window({.title = "Test", .size = glm::ivec2(480, 270)});
  platform::Graphics graphics(window);

  const Ref<SceneObject> screen = Spawn(R"(
Canvas: {}
children:
  List:
    anchor: left-edge
    size: [600, 0]
    Image: {}
    ClipRect:
    ScrollView: {content: Rows, inertia: false}
    children: {Rows: {anchor: top, size: [600, 3000]}}
  Done: {anchor: top-right, size: [400, 200], Image: {}, Button: {}}
)");
  screen->AddComponent<Watchdog>();
  bool clicked = false;
  screen->GetComponentInChildren<Button>()->onClick.Add([&] {
    clicked = true;
    app->Quit();
  });

  std::jthread player([] {
    EXPECT_EQ(std::system("xdotool mousemove 70 220 mousedown 1 sleep 0.1 mousemove 70 200 sleep 0.1 mousemove 70 100 "
                          "sleep 0.1 mouseup 1 mousemove 440 20 click 1"),
              0);
  });
  WindowLoop(*app, window, graphics).Run();

  EXPECT_TRUE(clicked);
  // The window's pixels are four design pixels each, and the first part of a drag may go to recognising it.
  EXPECT_THAT(screen->Find("List/Rows")->LocalPosition().y, testing::AllOf(testing::Ge(399), testing::Le(481)));
}

}  // namespace
