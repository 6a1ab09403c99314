/*
 * Tests the size rules for screen and window, and the translation of SDL events into input events.
 * The helpers push raw events onto SDL's queue, and PollEvents then drains it and returns the
 * translated ones. Since that queue is shared by the process, a test polls once before pushing its
 * own input.
 */
#include "platform/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using Type = InputEvent::Type;

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event event{
      .button = {.type = type, .button = SDL_BUTTON_LEFT, .state = type == SDL_MOUSEBUTTONDOWN, .x = x, .y = y}};
  SDL_PushEvent(&event);
}

void PushTouch(Uint32 type, SDL_FingerID id) {
  // Touch positions are fractions of the window, so this is its centre; mouse positions are in
  // window units.
  SDL_Event event{.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.5f}};
  SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 what) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = what}};
  SDL_PushEvent(&event);
}

// Too narrow a window limits the height, 800 * 3 / 4 = 600. Too wide a one limits the width, 900 *
// 20 / 9 = 2000.
TEST(Window, TheScreenLiesBetweenFourByThreeAndTwentyByNine) {
  EXPECT_EQ(ScreenSizeFor({1280, 720}), glm::ivec2(1280, 720));
  EXPECT_EQ(ScreenSizeFor({800, 1200}), glm::ivec2(800, 600));
  EXPECT_EQ(ScreenSizeFor({3200, 900}), glm::ivec2(2000, 900));
}

TEST(Window, TheFirstWindowKeepsItsShapeAndShrinksOnlyToFitTheRoom) {
  EXPECT_EQ(FittedWindowSize({1920, 1080}), glm::ivec2(1280, 720));
  EXPECT_EQ(FittedWindowSize({1280, 720}), glm::ivec2(1280, 720));
  // A small screen, less the frame of a window manager.
  EXPECT_EQ(FittedWindowSize({1022, 575}), glm::ivec2(1022, 575));
  // Height decides here: 600 * 16 / 9 = 1066.7, rounded to 1067. Below, width does: 800 * 9 / 16 =
  // 450.
  EXPECT_EQ(FittedWindowSize({1280, 600}), glm::ivec2(1067, 600));
  EXPECT_EQ(FittedWindowSize({800, 1280}), glm::ivec2(800, 450));
}

TEST(Window, AfterAResizeAClickLandsOnTheLetterboxedScreen) {
  Window window({.size = glm::ivec2(160, 90), .offscreen = true});
  SDL_SetWindowSize(window.Handle(), 320, 300);
  // Lets the window take in its new size before the click is translated.
  window.PollEvents();
  // The 160x90 screen is doubled to 320x180, leaving bars of (300 - 180) / 2 = 60. The click thus
  // lands at 80 / 2 = 40 and (70 - 60) / 2 = 5.
  PushMouse(SDL_MOUSEBUTTONDOWN, 80, 70);
  EXPECT_EQ(window.PollEvents().at(0).position, glm::vec2(40, 5));
  EXPECT_EQ(window.ScreenSize(), glm::ivec2(160, 90));
}

TEST(Window, FingersTakeTheLowestFreeNumberAndLosingFocusCancelsThem) {
  Window window({.size = glm::ivec2(160, 90), .offscreen = true});
  window.PollEvents();
  PushTouch(SDL_FINGERDOWN, 71);
  PushTouch(SDL_FINGERDOWN, 72);
  PushTouch(SDL_FINGERUP, 71);
  // The mouse counts as a finger as well and gets 0, which the first touch has just given back.
  PushMouse(SDL_MOUSEBUTTONDOWN, 1, 1);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  // This press was already cancelled by the loss of focus, so its release must produce no event.
  PushMouse(SDL_MOUSEBUTTONUP, 1, 1);
  // Being hidden and then minimised is reported as one Minimised event.
  PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);

  std::vector<std::pair<Type, int>> seen;
  for (const InputEvent& event : window.PollEvents()) seen.emplace_back(event.type, event.finger);
  using std::pair;
  EXPECT_THAT(seen, ElementsAre(pair(Type::FingerDown, 0), pair(Type::FingerDown, 1), pair(Type::FingerUp, 0),
                                pair(Type::FingerDown, 0), pair(Type::FingerCancel, 1), pair(Type::FingerCancel, 0),
                                pair(Type::FocusLost, 0), pair(Type::Minimised, 0)));
  EXPECT_TRUE(window.IsMinimised());
}

}  // namespace
}  // namespace platform
