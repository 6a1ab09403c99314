/*
 * Fetches the remote configuration as encrypted text, turns it into named sections and keeps the
 * last good reply in the preferences. Fetch downloads when the cache is empty or too old and
 * otherwise loads the cache; a failed download falls back to the cache as well. Each path ends in
 * OnFetchDone, which is told whether sections were loaded.
 */
#include "game/core/remote/remote_server.h"

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "game/core/helpers/clocks.h"
#include "game/core/helpers/json.h"
#include "game/core/helpers/text.h"
#include "game/core/player_prefs_manager.h"
#include "platform/build_info.h"
#include "platform/cipher.h"

namespace {

constexpr char TAG[] = "REMOTE SELF";
constexpr char remote_cofig_key[] = "remote_cofig_key";
constexpr char remote_config_last_time_key[] = "remote_config_last_time";

platform::Settings::Endpoint Endpoint() {
  return Device::Current().settings.endpoint.value_or(platform::Settings::Endpoint());
}

bool IsValidToFetch() {
  if (ModulePlayerPrefManager::GetRemoteConfigData().empty()) return true;
  // The LL makes the sum 64-bit. With an interval of 6 hours and a last fetch at 1000000, the next
  // is due at 1021600.
  const auto next = ModulePlayerPrefManager::GetRemoteConfigLastTime() + Endpoint().hoursInterval * 3600LL;
  const int now = GameUtilitiesHelper::GetCurrentTimeStamp();
  HLog::D(TAG, fmt::format("Cache valid in: {}", next - now));
  return now >= next;
}

std::string RemoteClientData() {
  return nlohmann::json{{"appid", platform::kApplicationId}, {"version", platform::Version()}}.dump();
}

std::string Decrypt(const std::string& text) {
  const auto cipher = platform::DecodeBase64(text);
  if (!cipher) throw std::runtime_error("the reply is not Base64");
  const auto plain = platform::DecryptAes256Cbc(*cipher, Endpoint().code, Endpoint().codeiv);
  if (!plain) throw std::runtime_error("the reply does not decrypt");
  return *plain;
}

RemoteServerBase::Sections ParseSections(const std::string& text) {
  // Parse exceptions are turned off because Load catches only std::runtime_error, which the JSON
  // library's exceptions do not derive from. Text that does not parse fails the object test below.
  const auto root = MyJsonHelper::ParseUntrusted(text, /*allowExceptions=*/false);
  if (!root.is_object()) throw std::runtime_error("the reply is not a JSON object");
  RemoteServerBase::Sections sections;
  for (const auto& [key, value] : root.items()) {
    // Sections stay text for later parsing: "x" gives x, null gives an empty string, and {"d":1}
    // gives its own JSON.
    sections[key] = value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
  }
  return sections;
}

}  // namespace

void RemoteServerSelf::Fetch() {
  // Without an endpoint the cache is not tried either.
  if (Endpoint().url.empty()) return OnFetchDone(false);
  if (IsValidToFetch()) {
    HLog::D(TAG, "Start fetching from server...");
    StartRoutine(Download());
  } else {
    HLog::D(TAG, "Not valid to fetching now!");
    TryToLoadFromCache();
  }
}

Routine RemoteServerSelf::Download() {
  // Shared with the callback, so a reply that arrives after this routine has gone still has
  // somewhere to be written.
  const auto reply = std::make_shared<std::optional<platform::HttpResponse>>();
  Application::Current().web.PostForm(Endpoint().url, {{"data", RemoteClientData()}},
                                      [reply](const platform::HttpResponse& response) { *reply = response; });
  while (!*reply) co_await NextFrame();

  const platform::HttpResponse& response = **reply;
  if (!response.error.empty()) {
    HLog::E(TAG, response.error);
  } else if (response.status != 200) {
    HLog::E(TAG, response.status == 0 ? "res is null" : "Error 500");
  } else if (Load(response.body)) {
    // Saved only once it has loaded, so a bad reply never replaces a good cache. The body is kept
    // as received, since the cache is read through the same Load.
    ModulePlayerPrefManager::SaveRemoteConfigData(response.body);
    ModulePlayerPrefManager::SaveRemoteConfigLastTime();
    co_return OnFetchDone(true);
  }
  TryToLoadFromCache();
}

void RemoteServerSelf::TryToLoadFromCache() {
  HLog::D(TAG, "Try to load from cache");
  const std::string cached = ModulePlayerPrefManager::GetRemoteConfigData();
  OnFetchDone(!cached.empty() && Load(cached));
}

bool RemoteServerSelf::Load(const std::string& body) {
  try {
    // The assignment happens only if both steps succeed, so a failure leaves the earlier sections
    // in place.
    data = ParseSections(Decrypt(body));
    return true;
  } catch (const std::runtime_error& error) {
    HLog::E(TAG, fmt::format("Fetch fail: {}", error.what()));
    return false;
  }
}

std::string ModulePlayerPrefManager::GetRemoteConfigData() { return PlayerPrefsManager::GetString(remote_cofig_key); }

void ModulePlayerPrefManager::SaveRemoteConfigData(const std::string& data) {
  PlayerPrefsManager::SetString(remote_cofig_key, data);
}

int ModulePlayerPrefManager::GetRemoteConfigLastTime() {
  return PlayerPrefsManager::GetInt(remote_config_last_time_key);
}

void ModulePlayerPrefManager::SaveRemoteConfigLastTime() {
  PlayerPrefsManager::SetInt(remote_config_last_time_key, GameUtilitiesHelper::GetCurrentTimeStamp());
}
