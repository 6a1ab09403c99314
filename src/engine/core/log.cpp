/*
 * Passes each line to the installed sink or, without one, to spdlog.
 */
#include "engine/core/log.h"

#include <spdlog/spdlog.h>

namespace Log {
namespace {
Sink currentSink;
}

void SetSink(Sink sink) { currentSink = std::move(sink); }

void Write(Level level, std::string_view line) {
  if (currentSink) return currentSink(level, line);
  // Indexed by Level, so the order must follow that enumeration: Fault, its fourth member, is
  // logged as critical.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                   spdlog::level::critical};
  spdlog::log(kLevels[static_cast<int>(level)], line);
}

void Fault(std::string_view where, const std::exception& exception) {
  Write(Level::Fault, fmt::format("Exception in {}: {}", where, exception.what()));
}

}  // namespace Log
