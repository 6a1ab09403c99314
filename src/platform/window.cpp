#include "platform/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/surface.h"

namespace platform {
namespace {

using Type = InputEvent::Type;

constexpr glm::ivec2 kNarrowest(4, 3);
constexpr glm::ivec2 kWidest(20, 9);
constexpr int64_t kMouse = std::numeric_limits<int64_t>::min();
constexpr glm::ivec2 kFirstWindow(1280, 720);
// How long a window manager has to say how large its frame is.
constexpr Uint64 kFramePatienceMs = 500;

Key ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_HOME:
    case SDLK_AC_HOME:
      return Key::Home;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    default:
      return Key::Other;
  }
}

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// The drivers whose display the environment names, and the console's. A driver with no display to go to may print
// something of its own that would come before the game's message.
std::string DisplayDrivers() {
  std::string drivers;
  if (IsSet("DISPLAY")) drivers += "x11,";
  if (IsSet("WAYLAND_DISPLAY")) drivers += "wayland,";
  return drivers + "kmsdrm";
}

std::string NoDisplayMessage() {
  if (IsSet("SDL_VIDEODRIVER")) {
    return fmt::format("Cannot open a window with SDL_VIDEODRIVER={}: {}", SDL_getenv("SDL_VIDEODRIVER"),
                       SDL_GetError());
  }
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    return "Cannot open a window: no display was found, as DISPLAY is not set. Start the game on a desktop, or set "
           "DISPLAY to name one (such as DISPLAY=:0).";
  }
  std::string named;
  if (IsSet("DISPLAY")) named = fmt::format("DISPLAY={}", SDL_getenv("DISPLAY"));
  if (IsSet("WAYLAND_DISPLAY"))
    named += fmt::format("{}WAYLAND_DISPLAY={}", named.empty() ? "" : " or ", SDL_getenv("WAYLAND_DISPLAY"));
  return fmt::format("Cannot open a window: no display answers at {}. Set DISPLAY to name one that runs.", named);
}

void StartVideo(bool offscreen) {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Left to itself, SDL settles for no display at all, and the game would run unseen. SDL_VIDEODRIVER still wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str(), SDL_HINT_DEFAULT);
  }
  // With no window there is nobody to poll for the quit event that SDL makes of Ctrl-C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(offscreen ? fmt::format("Cannot draw offscreen: {}", SDL_GetError()) : NoDisplayMessage());
  }
}

// SDL takes a fullscreen window to fill the display from the moment that it asks, but on X only a window manager grants
// that. With none, the window keeps the size that it was made with, so X itself is asked what the window is, and told
// to fill the display.
struct XWindow {
  Display* display;
  ::Window window;

  static std::optional<XWindow> Of(SDL_Window* handle) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(handle, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return XWindow{info.info.x11.display, info.info.x11.window};
  }

  std::optional<glm::ivec2> Size() const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
    return glm::ivec2(attributes.width, attributes.height);
  }

  // Whether a window manager that honours fullscreen requests runs on this display.
  bool IsManaged() const {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* value = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &remaining, &value) == Success &&
                       count == 1;
    if (value) XFree(value);
    return found;
  }

  void Cover(const SDL_Rect& area) const {
    XMoveResizeWindow(display, window, area.x, area.y, area.w, area.h);
    XSync(display, False);
  }
};

}  // namespace

PixelRect Letterbox(glm::ivec2 screenSize, glm::ivec2 area) {
  const glm::dvec2 scales = glm::dvec2(area) / glm::dvec2(screenSize);
  const glm::ivec2 size = glm::max(glm::round(glm::dvec2(screenSize) * std::min(scales.x, scales.y)), 1.0);
  return {(area - size) / 2, size};
}

glm::ivec2 ScreenSizeFor(glm::ivec2 windowSize) {
  if (windowSize.x * kNarrowest.y < windowSize.y * kNarrowest.x) return Letterbox(kNarrowest, windowSize).size;
  if (windowSize.x * kWidest.y > windowSize.y * kWidest.x) return Letterbox(kWidest, windowSize).size;
  return windowSize;
}

glm::ivec2 FittedWindowSize(glm::ivec2 room) {
  if (glm::all(glm::lessThanEqual(kFirstWindow, room))) return kFirstWindow;
  return Letterbox(kFirstWindow, glm::max(room, 1)).size;
}

std::optional<glm::ivec2> ParseWindowSize(const std::string& text) {
  glm::ivec2 size;
  char surplus;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &surplus) != 2) return std::nullopt;
  return size == glm::clamp(size, 120, 8192) ? std::optional(size) : std::nullopt;
}

Window::Window(const WindowOptions& options) : offscreen(options.offscreen) {
  StartVideo(offscreen);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const bool fullscreen = options.fullscreen && !offscreen;
  SDL_Rect usable;
  const bool fits = !options.size && !offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0;
  glm::ivec2 size = options.size.value_or(fits ? FittedWindowSize({usable.w, usable.h}) : kFirstWindow);
  const glm::ivec2 place = fits ? glm::ivec2(usable.x + (usable.w - size.x) / 2, usable.y + (usable.h - size.y) / 2)
                                : glm::ivec2(SDL_WINDOWPOS_CENTERED);
  handle = SDL_CreateWindow(options.title.c_str(), place.x, place.y, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!handle) {
    const std::string message = fmt::format("Cannot open a window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(message);
  }

  const int displayIndex = SDL_GetWindowDisplayIndex(handle);
  SDL_Rect area;
  const auto x = XWindow::Of(handle);
  if (fullscreen && x && !x->IsManaged() && SDL_GetDisplayBounds(displayIndex, &area) == 0) x->Cover(area);
  if (fits && !fullscreen) size = FitInto(usable);
  MeasureSize();

  // A window manager may take a while to make the window fill the display, or to give it the size that it fits, so
  // what was asked for is taken instead.
  SDL_DisplayMode display;
  const bool fills = fullscreen && SDL_GetDesktopDisplayMode(displayIndex, &display) == 0;
  screenSize = ScreenSizeFor(fills ? glm::ivec2(display.w, display.h) : fits ? size : windowSize);
  SDL_StopTextInput();
}

Window::~Window() {
  SDL_DestroyWindow(handle);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A window manager says how large the frame is only once the window is shown, and SDL hears of it among the events.
glm::ivec2 Window::FitInto(SDL_Rect area) {
  int top = 0, left = 0, bottom = 0, right = 0;
  const auto x = XWindow::Of(handle);
  if (x && x->IsManaged()) {
    const Uint64 deadline = SDL_GetTicks64() + kFramePatienceMs;
    for (;;) {
      SDL_PumpEvents();
      SDL_GetWindowBordersSize(handle, &top, &left, &bottom, &right);
      if (top + left + bottom + right > 0 || SDL_GetTicks64() >= deadline) break;
      SDL_Delay(10);
    }
  }
  // The window manager may have put the window on another display than the first.
  SDL_Rect own;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(handle), &own) == 0) area = own;
  const glm::ivec2 room(area.w - left - right, area.h - top - bottom);
  const glm::ivec2 size = FittedWindowSize(room);
  SDL_SetWindowSize(handle, size.x, size.y);
  // The place is that of the window inside the frame.
  SDL_SetWindowPosition(handle, area.x + left + (room.x - size.x) / 2, area.y + top + (room.y - size.y) / 2);
  return size;
}

void Window::MeasureSize() {
  glm::ivec2 supposed, drawable;
  SDL_GetWindowSize(handle, &supposed.x, &supposed.y);
  SDL_GL_GetDrawableSize(handle, &drawable.x, &drawable.y);
  const auto x = XWindow::Of(handle);
  windowSize = glm::max(x ? x->Size().value_or(supposed) : supposed, 1);
  // A high-DPI display has more pixels than the window has points.
  drawableSize = glm::max(drawable * windowSize / glm::max(supposed, 1), 1);
}

glm::vec2 Window::ToScreen(glm::vec2 windowPoint) const {
  const PixelRect box = Letterbox(screenSize, windowSize);
  return (windowPoint - glm::vec2(box.origin)) * glm::vec2(screenSize) / glm::vec2(box.size);
}

std::vector<InputEvent> Window::PollEvents() {
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
  return events;
}

void Window::WaitForEvent() { SDL_WaitEvent(nullptr); }

void Window::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
  const auto touch = [&](Type type) {
    // A touchpad's fingers are not on the screen; they already move the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    TrackFinger(type, event.tfinger.fingerId, glm::vec2(event.tfinger.x, event.tfinger.y) * glm::vec2(windowSize),
                events);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return TrackFinger(event.button.state == SDL_PRESSED ? Type::FingerDown : Type::FingerUp, kMouse,
                         {event.button.x, event.button.y}, events);
    case SDL_MOUSEMOTION:
      return TrackFinger(Type::FingerMove, kMouse, {event.motion.x, event.motion.y}, events);
    case SDL_MOUSEWHEEL:
      return events.push_back({.type = Type::Wheel,
                               .position = ToScreen({event.wheel.mouseX, event.wheel.mouseY}),
                               .wheel = event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return touch(Type::FingerDown);
    case SDL_FINGERMOTION:
      return touch(Type::FingerMove);
    case SDL_FINGERUP:
      return touch(Type::FingerUp);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const Key key = ToKey(event.key.keysym.sym);
      if (event.key.repeat && key != Key::Backspace) return;
      return events.push_back({.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp,
                               .key = key,
                               .text = SDL_GetKeyName(event.key.keysym.sym)});
    }
    case SDL_TEXTINPUT:
      return events.push_back({.type = Type::Text, .text = event.text.text});
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(event.window.event, events);
    case SDL_QUIT:
      return events.push_back({.type = Type::Quit});
  }
}

void Window::TranslateWindowEvent(int what, std::vector<InputEvent>& events) {
  switch (what) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return MeasureSize();
    case SDL_WINDOWEVENT_FOCUS_LOST:
      CancelFingers(events);
      return events.push_back({.type = Type::FocusLost});
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return events.push_back({.type = Type::FocusGained});
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      CancelFingers(events);
      if (!std::exchange(minimised, true)) events.push_back({.type = Type::Minimised});
      return;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      if (std::exchange(minimised, false)) events.push_back({.type = Type::Restored});
      return;
  }
}

void Window::TrackFinger(Type type, int64_t source, glm::vec2 windowPoint, std::vector<InputEvent>& events) {
  auto finger = std::ranges::find(fingers, source, &Finger::source);
  const bool isDown = finger != fingers.end();
  if (isDown == (type == Type::FingerDown)) return;
  if (!isDown) {
    int number = 0;
    while (std::ranges::count(fingers, number, &Finger::number) > 0) ++number;
    finger = fingers.insert(fingers.end(), {source, number});
  }
  finger->position = ToScreen(windowPoint);
  events.push_back({.type = type, .finger = finger->number, .position = finger->position});
  if (type == Type::FingerUp) fingers.erase(finger);
}

void Window::CancelFingers(std::vector<InputEvent>& events) {
  for (const Finger& finger : std::exchange(fingers, {})) {
    events.push_back({.type = Type::FingerCancel, .finger = finger.number, .position = finger.position});
  }
}

void Window::SetTextInput(bool on) {
  if (on != (SDL_IsTextInputActive() == SDL_TRUE)) on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::SetIcon(const Image& icon) { SDL_SetWindowIcon(handle, ViewOf(icon).get()); }

void Window::ShowMessage(const std::string& message) {
  if (!offscreen) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, SDL_GetWindowTitle(handle), message.c_str(), handle);
}

}  // namespace platform
