// Any bytes as settings.json: they are refused with a message, or the game takes its values from them.

#include "fuzzed_game.h"
#include "game/core/remote/remote_settings_config.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  platform::Settings settings;
  try {
    settings = platform::Settings::Parse({bytes, size});
  } catch (const std::runtime_error&) {
    return 0;
  }
  const FuzzedGame game(settings);
  RemoteSettingsConfig::RemoteSettingsUpdated();
  return 0;
}
