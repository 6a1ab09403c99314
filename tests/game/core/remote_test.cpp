/*
 * Runs the remote settings client against a real HTTP server on a local port, with AES-encrypted
 * replies. A run starts with Begin, which restarts the app, resets the counters and spawns the
 * manager, and ends with Finish, which steps frames until the web request is done. Preferences
 * outlive the restart, so one run can find the cache of another. The last tests cover the separate
 * key-value settings and need no server.
 */
#include <httplib.h>

#include <future>
#include <thread>

#include "game/core/helpers/clocks.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/core/remote/remote_settings_manager.h"
#include "platform/build_info.h"
#include "platform/cipher.h"
#include "support/app_test.h"

namespace {

// AES-256 takes a key of 32 bytes, and CBC an initial vector of one 16-byte block. The reply below
// was made with this pair, so changing either means making it again.
constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
constexpr char kVector[] = "fedcba9876543210";
// Made by `openssl enc -aes-256-cbc -a` from:
//   {"GameVersion":"7.1","GameCommonSettings":{"is_disable_for_release":true},
//    "AdNetworkSetting":"{\"AdmobNatives\":{\"default\":\"unit\"}}"}
constexpr char kGoodReply[] =
    "sgDGnWWMxgLpV8ISukwC2APWc5pNZwp8Um838tFYSmOBROYdm5NK2w4/rhzJg0X6\n"
    "keMTQaUwjhM/kwiQmXzNLxV169KkBJ+BIGxtb65Ne0Xy+PAxfQDpN94udASLeIMy\n"
    "TfIaLggmL3wegrbxWeAwPgLTDw1HlmXmw56Qh3G37pBo7/zguFe1xrNdWXD8usIF\n";

std::string Encrypted(const std::string& text) {
  return platform::EncodeBase64(*platform::EncryptAes256Cbc(text, kKey, kVector));
}

class RemoteEndpoint : public AppTest {
 protected:
  RemoteEndpoint() {
    server.Post("/config", [this](const httplib::Request& request, httplib::Response& response) {
      // The handler runs on a server thread while the tests change the reply and read the
      // requests, so they share this lock. A test that holds it also keeps the server from
      // answering.
      const std::scoped_lock lock(serving);
      requests.push_back(request.get_param_value("data"));
      response.status = status;
      response.body = body;
    });
    server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known for the address below. The loop
    // then holds the test back until the server is running.
    const int port = server.bind_to_any_port("127.0.0.1");
    listening = std::async(std::launch::async, [this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    device.settings.endpoint = {fmt::format("http://127.0.0.1:{}/config", port), 6, kKey, kVector};
  }
  // Ends the listening call. Without it the future's destructor would wait for that call forever.
  ~RemoteEndpoint() override { server.stop(); }

  void Answer(int newStatus, std::string newBody) {
    const std::scoped_lock lock(serving);
    status = newStatus;
    body = std::move(newBody);
  }
  void Begin() {
    // Begins a new run with the preferences kept, which the cache tests rely on. The log and the
    // load count are cleared, so checks afterwards see this run alone.
    Restart();
    log.clear();
    loads = 0;
    EventManager::Instance().AddListener<OnRemoteConfigLoaded>([this](const auto&) { ++loads; }, true);
    manager = Spawn<RemoteSettingsManager>("{RemoteServerSelf: , RemoteSettingsManager: {remoteServer: .}}");
  }
  void Finish() {
    while (app->web.IsBusy()) Step();
    // One more frame, so that the finished request has taken effect before a test looks.
    Step();
  }
  void Run() {
    Begin();
    Finish();
  }

  std::mutex serving;
  int status = 200;
  std::string body = kGoodReply;
  std::vector<std::string> requests;
  httplib::Server server;
  // Declared after the server and so destroyed before it: the future waits for the thread while
  // the server still exists.
  std::future<void> listening;
  Ref<RemoteSettingsManager> manager;
  int loads = 0;
};

TEST_F(RemoteEndpoint, PostsItsIdentityAppliesTheSectionsAndThenUsesTheCache) {
  Run();
  const auto identity =
      fmt::format(R"({{"appid":"{}","version":"{}"}})", platform::kApplicationId, platform::Version());
  EXPECT_THAT(requests, testing::ElementsAre(identity));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(manager->gameVersion, "7.1");
  EXPECT_TRUE(manager->gameCommonSettings.is_disable_for_release);
  // The reply does not mention this field, so it keeps its default of 1000. A missing section is
  // logged and does not stop the others.
  EXPECT_EQ(manager->gameCommonSettings.lucky_spin_cost, 1000);
  EXPECT_EQ(manager->adNetworkSetting.AdmobNatives["default"], "unit");
  EXPECT_TRUE(Logged("[REMOTE CONFIG] Key not found: GameSettings"));

  // The cache holds for 6 hours and is made to look 5 hours old, which leaves 3600 seconds. It is
  // loaded within Begin, and no request goes out.
  preferences.SetInt("remote_config_last_time", GameUtilitiesHelper::GetCurrentTimeStamp() - 5 * 3600);
  Begin();
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(Logged("Cache valid in: 3600"));
  EXPECT_FALSE(app->web.IsBusy());
}

TEST_F(RemoteEndpoint, EveryFailureLeavesTheGoodCacheInUse) {
  Run();
  const int fetchedAt = preferences.GetInt("remote_config_last_time");
  // Seven hours is past the 6-hour limit, so each run below really asks the server before it falls
  // back on the cache.
  clock.Advance(7 * 3600);

  const auto expectCache = [&](const char* line) {
    SCOPED_TRACE(line);
    Run();
    EXPECT_TRUE(Logged(line));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(manager->gameVersion, "7.1");
    EXPECT_EQ(preferences.GetString("remote_cofig_key"), kGoodReply);
    // A failed fetch must not renew the time stamp, or the old cache would count as fresh and the
    // next run would not ask again.
    EXPECT_EQ(preferences.GetInt("remote_config_last_time"), fetchedAt);
    EXPECT_FALSE(Logged("127.0.0.1") || Logged(kKey));
  };
  Answer(500, kGoodReply);
  expectCache("HTTP status 500");
  // Only the status differs from a good reply: 202 is refused too, although it is a success code,
  // and the logged line says 500.
  Answer(202, kGoodReply);
  expectCache("Error 500");
  // These fail at different stages: text that is not Base64, an empty body, three bytes that
  // cannot fill a cipher block, and a proper encryption of JSON that is an array instead of an
  // object.
  for (const std::string& garbage : {std::string("<html>"), std::string(), std::string("AAAA"), Encrypted("[1]")}) {
    Answer(200, garbage);
    expectCache("Fetch fail: ");
  }
  server.stop();
  // Waits until the listening call has returned, so the next request finds no server at all.
  listening.wait();
  expectCache("Try to load from cache");
}

TEST_F(RemoteEndpoint, HugeNumbersAndEndlessNestingDoNoHarm) {
  // Nesting this deep would exhaust the stack of a parser that calls itself for each bracket.
  const std::string nesting = std::string(200'000, '[') + std::string(200'000, ']');
  Answer(200, Encrypted(R"({"GameSettings": {"cost_hint": 1e39, "cost_clean": -4294967295}, "x": )" + nesting + "}"));
  Run();
  // 1e39 is beyond even a float, and keeping the low 32 bits of -4294967295 would give 1. Both
  // must stop at the limits of int.
  EXPECT_EQ(manager->gameSettings.cost_hint, std::numeric_limits<int>::max());
  EXPECT_EQ(manager->gameSettings.cost_clean, std::numeric_limits<int>::min());
}

TEST_F(RemoteEndpoint, FramesGoOnWhileTheServerHangs) {
  // The handler needs this lock to answer, so the request hangs while 600 frames run. It has to be
  // released before Finish, which steps for as long as the request is open.
  std::unique_lock hang(serving);
  Begin();
  Step(600);
  EXPECT_TRUE(app->web.IsBusy());
  EXPECT_EQ(loads, 0);
  hang.unlock();
  Finish();
  EXPECT_EQ(loads, 1);
}

TEST_F(RemoteEndpoint, AShortKeyFailsAndNoAddressSendsNothing) {
  // Five characters are too few for the 32-byte key, so even a good reply cannot be decrypted, and
  // nothing is cached.
  device.settings.endpoint->code = "short";
  Run();
  EXPECT_TRUE(Logged("Fetch fail: "));
  EXPECT_FALSE(preferences.HasKey("remote_cofig_key"));

  device.settings.endpoint.reset();
  Begin();
  EXPECT_FALSE(app->web.IsBusy());
  // With neither an address nor a cache there is nothing to load, and the event is not raised.
  EXPECT_EQ(loads, 0);
}

TEST_F(RemoteEndpoint, ItsOwnVersionLosesItsAdsEveryRunAndCallsTheBridgeOnce) {
  Answer(200, Encrypted(fmt::format(
                  R"({{"GameSettings":{{"cost_hint":"x"}},"GameCommonSettings":{{"promotion_data_url":null}},
                      "VersionActiveSetting":{{"version":"{}","is_disable_all":true,"bonus_active_time":3600}}}})",
                  platform::Version())));
  // The version in the reply matches the running one, so the release switch is on after each run.
  // The text in a number field fails its own section, while the null in the next one is accepted.
  // The bridge call is counted once after the first run and still once after the second.
  for (int run = 0; run < 2; ++run) {
    Run();
    EXPECT_TRUE(manager->gameCommonSettings.is_disable_for_release);
    EXPECT_TRUE(Logged("Get setting fail with error: "));
    EXPECT_TRUE(Logged("Get setting successful: GameCommonSettings"));
    EXPECT_EQ(std::ranges::count(device.standIns.calls, "SetActiveTime 3600"), 1);
  }
}

using RemoteValuesTest = AppTest;

TEST_F(RemoteValuesTest, AnUpdateKeepsWhatItLacksExceptTheAdSwitches) {
  device.settings = platform::Settings::Parse(
      R"({"remote": {"cinema_reward": 7, "admob_enable": 0, "first_time_purchase": "{\"gold\":5,\"ruby\":1}"}})");
  // Taken once and read again after the second update, so the values must be changed in place.
  const RemoteValues& values = RemoteSettingsConfig::Values();
  RemoteSettingsConfig::Instance();
  Step();
  EXPECT_EQ(values.MiniGameFreeTurn, 3);
  EXPECT_FALSE(values.AdmobEnable);

  // This update lacks cinema_reward, which stays 7, and admob_enable, which returns to true
  // instead of staying off. The purchase text is broken JSON, so the earlier 5 and 1 remain.
  device.settings = platform::Settings::Parse(R"({"remote": {"first_time_purchase": "{oops"}})");
  RemoteSettingsConfig::RemoteSettingsUpdated();
  EXPECT_EQ(values.CinemaReward, 7);
  EXPECT_TRUE(values.AdmobEnable);
  EXPECT_EQ(values.FirstTimePurchaseGolds, 5);
  EXPECT_EQ(values.FirstTimePurchaseRuby, 1);
}

}  // namespace
