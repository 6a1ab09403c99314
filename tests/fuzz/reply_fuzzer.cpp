// Any bytes as the endpoint's reply, and as what a reply decrypts to. They go in as the cached reply, which the same
// code reads as one that has just arrived, so nothing is sent.

#include "fuzzed_game.h"
#include "game/core/remote/remote_server.h"
#include "game/core/remote/remote_settings_manager.h"
#include "platform/cipher.h"

namespace {

const platform::Settings::Endpoint kEndpoint{"http://127.0.0.1/", 1, std::string(32, 'k'), std::string(16, 'v')};

void Receive(const std::string& reply) {
  FuzzedGame game({.endpoint = kEndpoint});
  ModulePlayerPrefManager::SaveRemoteConfigData(reply);
  ModulePlayerPrefManager::SaveRemoteConfigLastTime();
  Instantiate(Template::FromText("{RemoteServerSelf: , RemoteSettingsManager: {remoteServer: .}}"));
  game.application.Step();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  // An empty cache would start a download.
  if (size == 0) return 0;
  Receive({bytes, size});
  Receive(platform::EncodeBase64(*platform::EncryptAes256Cbc({bytes, size}, kEndpoint.code, kEndpoint.codeiv)));
  return 0;
}
