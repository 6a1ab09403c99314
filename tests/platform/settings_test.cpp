/*
 * Covers three small parsers and the clock: settings from JSON, local times, and addresses that
 * may be opened. Bad settings throw with the place of the mistake, whereas bad times and addresses
 * are merely reported as unusable. The virtual clock starts from a parsed time and moves only by
 * what Advance is given.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/open_address.h"

namespace platform {
namespace {

using namespace std::chrono;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Settings, ReadsEverySection) {
  const Settings settings = Settings::Parse(R"({
    "endpoint": {"url": "http://127.0.0.1/c", "hoursInterval": 6, "code": "0123456789abcdef0123456789abcdef",
                 "codeiv": "0123456789abcdef"},
    "remote": {"turns": 3, "huge": 1e30, "on": true, "network": "first"},
    "ads": {"appId": "42"}})");
  EXPECT_EQ(settings.endpoint.value().hoursInterval, 6);
  EXPECT_EQ(settings.RemoteInt("turns"), 3);
  // 1e30 does not fit an int and "first" is no number, so both give the fallback.
  EXPECT_EQ(settings.RemoteInt("huge", 9), 9);
  EXPECT_EQ(settings.RemoteInt("network", 9), 9);
  EXPECT_TRUE(settings.RemoteBool("on"));
  EXPECT_EQ(settings.RemoteString("network"), "first");
  EXPECT_EQ(settings.ads.at("appId"), "42");
  EXPECT_FALSE(Settings::Parse("{}").endpoint);
}

TEST(Settings, AMistakeIsNamedWithoutQuotingTheKey) {
  // Pairs a text with a part of the message it must cause. The first and last contain a key,
  // "secret", that must not be repeated in the message, even when the JSON itself is broken.
  for (const auto& [text, complaint] : {
           std::pair{"{\n\"endpoint\": {\"code\": \"secret", "line 2"},
           {"[]", "not a JSON object"},
           {R"({"remote": {"a": 1e999}})", "too large"},
           {R"({"remotes": {}})", "remotes"},
           {R"({"remote": {"a": []}})", "remote.a"},
           {R"({"endpoint": {"url": "file:///etc/passwd"}})", "endpoint.url"},
           {R"({"endpoint": {"url": "http://a", "code": "secret"}})", "endpoint.code"},
       }) {
    EXPECT_THAT([&] { Settings::Parse(text); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(complaint), Not(HasSubstr("secret")))));
  }
  EXPECT_THAT([] { Settings::Load("/no/such.json"); }, ThrowsMessage<std::runtime_error>(HasSubstr("/no/such.json")));
}

TEST(Clock, AVirtualOneGathersFramesWithoutDriftingAndCrossesMidnight) {
  const LocalTime start = ParseLocalTime("2027-12-31T23:59:00").value();
  Clock clock(start);
  // 3600 / 60 is exactly one minute, though 1/60 s is no whole number of milliseconds. Rounding
  // each frame to 17 ms would end at 61.2 s.
  for (int frame = 0; frame < 3600; ++frame) clock.Advance(1.0 / 60);
  EXPECT_EQ(clock.Now() - start, 1min);
  EXPECT_TRUE(clock.Today() == 2028y / January / 1);

  // In turn: nothing, a day that does not exist, a date without a time, and a time with a zone,
  // which a local time cannot have.
  for (const char* text : {"", "2027-02-30T00:00:00", "2027-01-15", "2027-01-15T12:00:00Z"}) {
    EXPECT_FALSE(ParseLocalTime(text)) << text;
  }
}

TEST(OpenAddress, RefusesFilesOptionsAndControlCharacters) {
  EXPECT_TRUE(IsOpenableAddress("market://details?id=a.b"));
  // A bare path or a leading dash could be taken for a file or an option by the program that
  // receives it.
  for (const char* address : {"", "file:///etc/passwd", "/bin/sh", "--help", "http://a b", "http://a\n"}) {
    EXPECT_FALSE(IsOpenableAddress(address)) << address;
  }
}

}  // namespace
}  // namespace platform
