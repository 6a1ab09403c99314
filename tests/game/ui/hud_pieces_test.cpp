/*
 * Checks small HUD parts, most of them spawned alone from a short template, and two inside a
 * running level with a hero. Each test lets time or a click act on the part and then reads what is
 * visible. Some parts destroy themselves, which shows as a reference that turns empty.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/weapons/base_weapon.h"
#include "game/ui/hud/belt_panels.h"
#include "game/ui/hud/in_game_ui_handler.h"
#include "game/ui/hud/in_game_weapon_list.h"
#include "game/ui/hud/reward_score_float_ui.h"
#include "level_screens.h"
#include "support/app_test.h"

namespace {

using HudPieces = AppTest;
using HudInALevel = LevelScreensTest;

TEST_F(HudPieces, ABulletBeltLosesTheRoundThatProgressNamesAndRefillsAtTheEnd) {
  const auto belt = Spawn<BeltBulletPanel>(
      "{BeltBulletPanel: {bullets: [A, B, C]}, children: {A: {Image: }, B: {Image: }, C: {Image: }}}");
  const auto shown = [&] {
    std::string names;
    for (const auto& bullet : belt->Object().Children()) names += bullet->IsActive() ? bullet->name : "";
    return names;
  };
  Step();
  EXPECT_FALSE(belt->Object().IsActive());

  // The belt hides itself when it starts, so it has to be switched on before use.
  belt->Active();
  // The steps share one belt, so each result builds on the last. 0.15 removes B while A is still
  // there, so the round follows from the progress and not from the number of calls. -0.1 and 0.9
  // change nothing, 0 removes A, and 0.35 brings all three back.
  const std::pair<float, const char*> steps[] = {{0.15f, "AC"}, {-0.1f, "AC"}, {0, "C"}, {0.9f, "C"}, {0.35f, "ABC"}};
  for (const auto& [progress, left] : steps) {
    belt->ShowProgress(progress);
    EXPECT_EQ(shown(), left) << progress;
  }
}

TEST_F(HudPieces, AGasBeltStartsHiddenAndFull) {
  const auto belt = Spawn<BeltGasPanel>("{BeltGasPanel: {gasImage: .}, Image: {fill: 0}}");
  Step();
  EXPECT_FALSE(belt->Object().IsActive());
  // The template starts at 0, so the 1 must come from the belt itself.
  EXPECT_EQ(belt->GetComponent<Image>()->fill, 1);
}

TEST_F(HudPieces, ARunnerFacesLeftOnlyWhileItMovesLeft) {
  const Ref<SceneObject> runner = Spawn("{scale: [2, 3], UIAutoFaceHorizontalMoveDirection: }");
  runner->Translate({-5, 0});
  Wait(0.15f);
  // Only the sign of the x scale changes; the sizes 2 and 3 are kept. Standing still is enough to
  // turn it back.
  EXPECT_EQ(runner->LocalScale(), Vec2(-2, 3));
  Wait(0.1f);
  EXPECT_EQ(runner->LocalScale(), Vec2(2, 3));
}

TEST_F(HudPieces, AFadingImageWaitsThenFadesThenGoes) {
  Spawn("{extends: core/managers}");
  const auto image = Spawn<Image>("{Image: , UIImageAutoFadeOutDestroy: {liveDuration: 1, fadeOutDuration: 1}}");
  // The checks fall at 0.9, 1.5 and 2.1 seconds: before the fade, halfway through it and after its
  // end at 1 + 1 = 2.
  Wait(0.9f);
  EXPECT_EQ(image->color.a, 1);
  Wait(0.6f);
  EXPECT_LT(image->color.a, 1);
  Wait(0.6f);
  EXPECT_FALSE(image);
}

TEST_F(HudPieces, AFloatingRewardDriftsToRestAndGoesWithItsClip) {
  const auto reward = Spawn<RewardScoreFloatUI>("{extends: hud/reward_float}");
  Wait(1.1f);
  const Vec2 rest = reward->Position();
  // Without this check, a reward that never moved would also pass as being at rest.
  EXPECT_NE(rest.x, 0);
  Wait(0.2f);
  EXPECT_EQ(reward->Position(), rest);
  Wait(0.3f);
  EXPECT_FALSE(reward);
}

TEST_F(HudInALevel, TheLabelButtonNamesWhatTheHeroHoldsAfterItsClick) {
  const Ref<SceneObject> object = Instantiate(Template::Named("hud/attack_mode_button"));
  object->GetComponent<InGameUIHandler>()->OnGrenadeButtonClicked = [&] { hero->SwitchGrenade(0, object); };
  driver.Step(2);
  EXPECT_EQ(Label<InGameUIHandler>("Label"), "Gun");
  object->GetComponent<Button>()->Click();
  // Read with no frame after the click, so the label must be updated after the callback has
  // switched the hero's weapon, within the same click.
  EXPECT_EQ(Label<InGameUIHandler>("Label"), "Grenade");
}

TEST_F(HudInALevel, AGunThatCouldNotBeBuiltLeavesItsSlotEmpty) {
  const auto guns = FindFirst<InGameWeaponList>();
  // The empty entry keeps its place, so the hero's gun stays in the second slot instead of moving
  // up.
  guns->SetWeaponList({{}, hero->activeGun});
  EXPECT_FALSE(guns->weaponSlots[0]->IsEnable());
  EXPECT_TRUE(guns->weaponSlots[1]->IsEnable());
}

}  // namespace
