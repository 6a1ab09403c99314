#include "engine/content/content_files.h"
#include "engine/ui/image.h"
#include "game/services/one_tracker.h"
#include "game/services/social/friend_avatars.h"
#include "game/services/social/google_play_game.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace {

using testing::ElementsAre;
using Services = AppTest;

TEST_F(Services, ExperienceIsAlwaysStoredButReportedOnlyWhenSignedIn) {
  GooglePlayGame::Instance()->UpdatePlayerExp(7);
  device.standIns.isSignedIn = true;
  GooglePlayGame::Instance()->UpdatePlayerExp(5);
  // The 7 gained while signed out was stored without a report, so the one report carries the
  // total, 7 + 5 = 12.
  EXPECT_THAT(device.standIns.calls, ElementsAre("ReportScore 12"));
  EXPECT_TRUE(Logged("post exp True"));
}

TEST_F(Services, TheRemindersFallOnTheComingDays) {
  Spawn("LocalNotificationManager:");
  Step();
  // The expected times are fixed, so they depend on the day at which the test clock starts.
  EXPECT_EQ(device.standIns.notifications.at(2).firstTime, platform::ParseLocalTime("2027-01-16T09:10:00"));
  EXPECT_EQ(device.standIns.notifications.at(3).firstTime, platform::ParseLocalTime("2027-01-17T19:30:00"));
}

TEST_F(Services, ASecondTrackerRemovesItself) {
  const auto first = OneTracker::Instance();
  // The new tracker is destroyed while it is being created, so the reference that comes back is
  // already empty.
  EXPECT_FALSE(Instantiate(Template::FromText("OneTracker:")));
  EXPECT_THAT(FindAll<OneTracker>(), ElementsAre(first));
}

TEST_F(Services, AnAvatarComesOnlyFromTheWebAndItsCropStaysInsideThePicture) {
  LoopbackServer server;
  server.routes.Get("/face",
                    [](const auto&, httplib::Response& reply) { reply.body = Content::ReadBaked("icon.png"); });
  server.routes.Get("/junk", [](const auto&, httplib::Response& reply) { reply.body = "not a picture"; });
  const auto owner = Spawn<AvatarImage>("AvatarImage:");
  // The callback must come exactly once, and on failure it brings an empty sprite, which is turned
  // into a zero size here.
  const auto download = [&](const std::string& url, int width, int height) {
    std::vector<Sprite> answers;
    const auto keep = [&](Sprite sprite) { answers.push_back(sprite); };
    const auto routine = owner->StartRoutine(NetworkUtils::LoadImageFromUrl(url, keep, width, height));
    while (routine.IsRunning()) Step();
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0) ? answers[0]->canvas.Size() : Vec2{};
  };
  EXPECT_EQ(download(server.Address("/face"), 0, 0), Vec2(256, 256));
  // The width is cropped to 10, but a height of 9999 is held to the picture's own 256.
  EXPECT_EQ(download(server.Address("/face"), 10, 9999), Vec2(10, 256));
  EXPECT_EQ(download(server.Address("/junk"), 0, 0), Vec2());
  // The path leads to the same good picture, so it is the kind of address that is refused, not the
  // content.
  EXPECT_EQ(download("file://" + Content::BakedPath("icon.png").string(), 0, 0), Vec2());
}

}  // namespace
