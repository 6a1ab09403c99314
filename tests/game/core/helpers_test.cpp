/*
 * Checks text formatting, arc paths, localized labels and camera behaviour against exact values.
 * The text and arc tests call plain functions and need no running app. The label and camera tests
 * spawn components first, because what they check depends on frames passing or on a change
 * reaching an object that already exists.
 */
#include "engine/content/content_files.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "game/core/camera/camera_drag_mover.h"
#include "game/core/camera/camera_shake.h"
#include "game/core/helpers/motion.h"
#include "game/core/helpers/text.h"
#include "game/core/helpers/ui_helpers.h"
#include "game/core/localization.h"
#include "support/app_test.h"

namespace {

TEST(Texts, AmountsAndTimeSpansAreWrittenOneWay) {
  // Rounding comes before grouping and sign: 999.6 becomes 1,000 with its comma, and -0.2 becomes
  // a plain 0 without a minus.
  const std::pair<double, const char*> amounts[]{
      {0, "0"}, {-0.2, "0"}, {999, "999"}, {999.6, "1,000"}, {-123456, "-123,456"}, {2147483647, "2,147,483,647"}};
  for (const auto& [amount, text] : amounts) EXPECT_EQ(TextUtil::N0(amount), text);

  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Hours appear only from one hour up, days
  // only from one day up, and negative spans read as zero.
  const std::pair<int, const char*> spans[]{
      {-3, "00:00"}, {65, "01:05"}, {3665, "01:01:05"}, {86400, "1d, 00:00:00"}, {90061, "1d, 01:01:01"}};
  for (const auto& [seconds, text] : spans) EXPECT_EQ(GameUtilitiesHelper::GetTextTime(seconds), text);

  // The limit of 5 includes the three dots, which leaves two characters. Each é takes two bytes in
  // UTF-8, so counting bytes would cut the text too early.
  EXPECT_EQ(GameUIHelper::GetClampedText("éécdefgh", 5), "éé...");
  EXPECT_EQ(GameUIHelper::GetClampedText("abc", 5), "abc");
}

TEST(Arcs, PeakAboveTheHigherEndAndRunStraightBetweenEqualHeights) {
  auto arc = KT_MoveHelper::GetCurvePath({0, 0}, {4, 2});
  ASSERT_EQ(arc.size(), 31u);
  EXPECT_EQ(arc.back(), Vec2(4, 2));
  EXPECT_NEAR(std::ranges::max(arc, {}, [](Vec2 point) { return point.y; }).y, 2.4f, 0.01f);
  // The same two ends given in the opposite order must yield exactly the same points backwards.
  std::ranges::reverse(arc);
  EXPECT_EQ(KT_MoveHelper::GetCurvePath({4, 2}, {0, 0}), arc);

  const auto level = KT_MoveHelper::GetCurvePath({0, 1}, {6, 1});
  // With 31 points, index 15 is the exact middle, so x is half of 6 and the height has not moved.
  EXPECT_EQ(level.at(15), Vec2(3, 1));
  EXPECT_EQ(KT_SpaceHelper::GetMoveDuration(200, {{0, 0}, {1, 1}, {1, 3}}), 2);
  // A speed of zero gives a duration of zero instead of a division by zero.
  EXPECT_EQ(KT_SpaceHelper::GetMoveDuration(0, level), 0);
}

using Language = AppTest;

TEST_F(Language, LabelsFollowAChangeAndAMissingTableKeepsTheOld) {
  Content::Substitute("Languages/fr.json", R"({"loading": "CHARGEMENT", "won": "[x] et [x] et [x]"})");
  const auto label = Spawn<Text>("{Text: , LocalizedTextItem: loading}");
  EXPECT_EQ(label->text, "LOADING");

  LocalizedSystem& language = LocalizedSystem::Instance();
  language.ChangeLanguage("fr");
  // There is no table for this language, so the French one stays in use.
  language.ChangeLanguage("xx");
  EXPECT_EQ(label->text, "CHARGEMENT");
  // The values fill the markers from left to right, and the third marker stays because only two
  // were given. In a value "$$" stands for one literal dollar sign.
  EXPECT_EQ(language.GetText("won", "[x]", {"1", "$$2"}), "1 et $2 et [x]");
  EXPECT_EQ(language.GetText("lost"), "ERROR MISSING TEXT!");
}

using Cameras = AppTest;

TEST_F(Cameras, AShakeCountsFramesAndEndsWhereTheCameraBegan) {
  const auto camera = Spawn<Camera>("Camera:");
  const auto shaker = camera->Object().AddComponent<CameraShake>();
  shaker->ShakeCamera(0.25f, 1);
  // The bound drops by a quarter with each frame, so after four steps the tilt must be exactly
  // zero, not just small.
  for (const float bound : {1.f, 0.75f, 0.5f, 0.25f}) {
    EXPECT_GT(std::abs(camera->tilt.x), 0);
    EXPECT_LE(std::abs(camera->tilt.x), bound);
    Step();
  }
  EXPECT_EQ(camera->tilt, Vec2());

  shaker->ShakeCamera(0.01f, 1);
  // Even with no decay the very short shake is over after one step and the tilt is back at zero.
  shaker->SetDecay(0);
  Step();
  EXPECT_EQ(camera->tilt, Vec2());
}

TEST_F(Cameras, ADraggedViewStopsAtThePicturesEdgeOrIsCentredOnASmallOne) {
  const auto moverOver = [&](int width) {
    return Spawn<CameraDragMover>(fmt::format(R"(
      children:
        Map: {{position: [1, 0], size: {}, Canvas: {{isWorldSpace: true}}, CanvasUIEvents: }}
        Eye: {{Camera: , CameraDragMover: {{rectTransform: Map, canvas: Map}}}})",
                                              width));
  };
  // The picture of 34 is larger than the view, so a far request is held at its edge. The picture
  // of 10 is smaller, so whatever is asked, the answer is the map's own centre, (1, 0).
  EXPECT_NEAR(moverOver(34)->Clamped({0, 99}).y, 5, 1e-4);
  EXPECT_EQ(moverOver(10)->Clamped({99, 99}), Vec2(1, 0));
}

}  // namespace
