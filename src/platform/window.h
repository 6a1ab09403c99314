#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/input_event.h"

struct SDL_Rect;
struct SDL_Window;
union SDL_Event;

namespace platform {

// Whole pixels, from the top left.
struct PixelRect {
  glm::ivec2 origin{0, 0};
  glm::ivec2 size{0, 0};

  bool operator==(const PixelRect&) const = default;
};

// The device screen that a window of this size stands for: all of it, or the largest 4:3 or 20:9 part.
glm::ivec2 ScreenSizeFor(glm::ivec2 windowSize);

// The largest centred rectangle of the screen's shape that fits the area.
PixelRect Letterbox(glm::ivec2 screenSize, glm::ivec2 area);

// Reads "1280x720". Empty unless both sides are from 120 to 8192.
std::optional<glm::ivec2> ParseWindowSize(const std::string& text);

// The first window when no size is asked for: 1280 x 720, or the largest of that shape that the room holds.
glm::ivec2 FittedWindowSize(glm::ivec2 room);

struct WindowOptions {
  std::string title;
  // Without one, the window and its frame fit the display's usable area (FittedWindowSize).
  std::optional<glm::ivec2> size;
  bool fullscreen = false;
  bool offscreen = false;  // Needs no display and shows nothing, but draws the same pixels.
};

// The game's one window. Its shape at launch is the device's screen; later resizes scale and letterbox that screen, so
// the rest of the game never sees them.
class Window {
 public:
  // Throws std::runtime_error if there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The space that fingers and vertices are given in. It never changes.
  glm::ivec2 ScreenSize() const { return screenSize; }

  // The window's real pixels, and where the screen lies among them.
  glm::ivec2 DrawableSize() const { return drawableSize; }
  PixelRect Viewport() const { return Letterbox(screenSize, drawableSize); }

  // What has happened since the last call, in order.
  std::vector<InputEvent> PollEvents();

  // Sleeps until there is an event to poll.
  void WaitForEvent();

  bool IsMinimised() const { return minimised; }
  bool IsOffscreen() const { return offscreen; }

  // Text events arrive only while this is on.
  void SetTextInput(bool on);
  void SetIcon(const Image& icon);

  // Blocks until the player closes the box. Does nothing offscreen, or on a desktop with neither zenity nor X11's
  // fonts.
  void ShowMessage(const std::string& message);

  SDL_Window* Handle() const { return handle; }

 private:
  struct Finger {
    int64_t source;  // The system's id of the touch, or the mouse's.
    int number;
    glm::vec2 position;
  };

  void Translate(const SDL_Event& event, std::vector<InputEvent>& events);
  void TranslateWindowEvent(int what, std::vector<InputEvent>& events);
  void TrackFinger(InputEvent::Type type, int64_t source, glm::vec2 windowPoint, std::vector<InputEvent>& events);
  void CancelFingers(std::vector<InputEvent>& events);
  // Fits the window and its frame into the usable area of the display that it is on (or else the area given), and
  // returns the window's size.
  glm::ivec2 FitInto(SDL_Rect area);
  // Reads the window's size as it really is, not as it was asked to be.
  void MeasureSize();
  glm::vec2 ToScreen(glm::vec2 windowPoint) const;

  SDL_Window* handle = nullptr;
  glm::ivec2 screenSize{0, 0};
  glm::ivec2 windowSize{1, 1};
  glm::ivec2 drawableSize{1, 1};
  bool offscreen;
  bool minimised = false;
  std::vector<Finger> fingers;
};

}  // namespace platform
