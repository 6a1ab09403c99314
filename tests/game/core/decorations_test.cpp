/*
 * Builds small decorative components from YAML text, lets frames or seconds of game time pass with
 * Step and Wait, then reads the result off the animator, image, spinner or camera. The waits are
 * set a little to either side of the moment when something should happen, so changing an interval
 * means changing the waits with it.
 */
#include "game/core/effects/decorations.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "support/app_test.h"

namespace {

using Decorations = AppTest;

constexpr char kClips[] = "{clips: {clips: {wave: {length: 10}}}}";

TEST_F(Decorations, AClipIsReplayedAtEachIntervalUntilItsObjectIsFirstDisabled) {
  const auto animator = Spawn<Animator>(
      fmt::format("{{Animator: {}, AnimatorSequencePlay: {{animationName: wave, intervalRange: 2}}}}", kClips));
  // The replay at 2 s has run for 0.5 s of its 10 s clip by now, hence a progress of 0.05. Without
  // the replay it could not be so low.
  Wait(2.5f);
  EXPECT_NEAR(animator->StateProgress(), 0.05f, 0.01f);
  animator->Object().SetActive(false);
  animator->Object().SetActive(true);
  Wait(3);
  EXPECT_EQ(animator->State(), "");

  Spawn("AnimatorSequencePlay: wave");
  Step();
  EXPECT_TRUE(Logged("Animator is null!"));
}

TEST_F(Decorations, AnInactivePickCostsAWholeIntervalAndAnEmptyListDoesNothing) {
  Spawn("RandomPlayLockStageAnimations: {intervalRange: 1}");
  const auto root = Spawn(fmt::format(R"(
    RandomPlayAnimationControl: {{animators: [Flag], animationName: wave, intervalRange: 1}}
    RandomPlaySkeletonGraphicAnimation: {{animators: [Figure], animationName: wave, intervalRange: 1}}
    children:
      Flag: {{active: false, Animator: {0}}}
      Figure: {{Skeleton: {0}}})",
                                      kClips));
  const auto flag = root->Find("Flag")->GetComponent<Animator>();
  // Flag is inactive when the pick at 1 s falls on it. Switching it on at 1.2 s does not make up
  // for that: at 1.8 s it is still idle, and the pick at 2 s starts it.
  Wait(1.2f);
  EXPECT_EQ(root->GetComponentInChildren<Skeleton>()->AnimationName(1), "wave");
  flag->Object().SetActive(true);
  Wait(0.6f);
  EXPECT_EQ(flag->State(), "");
  Wait(0.4f);
  EXPECT_EQ(flag->State(), "wave");
}

TEST_F(Decorations, ABackgroundScrollsRoundAndIsPutBackWhenDisabled) {
  const auto image = Spawn<Image>("{Image: {textureOffset: [0.2, 0.1]}, ScrollBackGround: 0.5}");
  // Scrolling 0.5 a second for 2.5 s gives 1.25, which wraps to 0.25. The authored 0.1 is not
  // added in, but it does come back on disabling.
  Wait(2.5f);
  EXPECT_NEAR(image->textureOffset.y, 0.25f, 0.01f);
  image->Object().SetActive(false);
  EXPECT_EQ(image->textureOffset, Vec2(0.2f, 0.1f));
}

TEST_F(Decorations, ASpinnerTurnsByItselfOrByHandButNeverBoth) {
  for (const bool isAuto : {true, false}) {
    const auto spinner =
        Spawn<RotateSceneObject>(fmt::format("RotateSceneObject: {{rot_speed_z: 30, isAuto: {}}}", isAuto));
    // By hand the turn is 30 * 2 = 60 degrees at once. An automatic spinner ignores this call and
    // makes its 30 degrees during the one-second wait.
    spinner->RotateManually(2);
    Wait(1);
    EXPECT_NEAR(spinner->Object().Rotation(), isAuto ? 30 : 60, 1);
  }
}

TEST_F(Decorations, TheAspectFixWidensOnlyANarrowView) {
  // At 4:3 the size grows by (16/9) / (4/3), so 5 becomes 6.667 and the camera rises. At 20:9 the
  // view is already wider than 16:9 and stays as it was.
  for (const auto& [aspect, size, rise] : {std::tuple{4.f / 3, 6.667f, 1.2f}, {20.f / 9, 5.f, 0.f}}) {
    Screen::SetAspect(aspect);
    const auto camera = Spawn<Camera>("{Camera: {orthographicSize: 5}, CameraAspectFix: }");
    Step();
    EXPECT_NEAR(camera->orthographicSize, size, 0.001f);
    EXPECT_NEAR(camera->Position().y, rise, 0.001f);
  }
  Spawn("KTCameraAspectFix:");
  Step();
  EXPECT_FLOAT_EQ(Camera::Main()->Aspect(), 16.f / 9);
}

}  // namespace
