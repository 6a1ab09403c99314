#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The diagnostic log. A fault is an exception that left a hook, routine or handler: the game goes on, but tests fail.
namespace Log {

enum class Level { Info, Warning, Error, Fault };

// Lines go to the terminal unless a sink takes them; an empty sink restores the terminal. A sink outlives restarts.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Fault(std::string_view where, const std::exception& exception);

}  // namespace Log

// Runs the action. An exception ends only this call, and is logged as a fault of `where`.
template <class F>
void Guarded(std::string_view where, F&& action) {
  try {
    action();
  } catch (const std::exception& exception) {
    Log::Fault(where, exception);
  }
}
