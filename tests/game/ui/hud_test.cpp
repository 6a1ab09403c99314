/*
 * Checks the in-game HUD against a level that is really running. The tests either raise the game's
 * global events or touch the screen through the driver, then read fills, labels and tints back
 * from the objects below GamePlayMenu. Much of what they read is animated, so a wait or a few
 * frames stand between cause and check. Tests that would be disturbed by the level's own progress
 * stop its waves first, and tests about prices first bring the ruby balance to a known figure.
 */
#include "game/core/events.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/enemies/base_enemy.h"
#include "game/player/grenades/base_grenade.h"
#include "game/player/weapons/base_weapon.h"
#include "game/ui/hud/ammunition_belt_bar.h"
#include "game/ui/hud/game_play_menu.h"
#include "game/ui/hud/in_game_item_list.h"
#include "game/ui/hud/notifications.h"
#include "game/ui/hud/score_controller.h"
#include "level_screens.h"

namespace {

using playtest::Target;

class Hud : public LevelScreensTest {
 protected:
  static Ref<SceneObject> Part(std::string_view path) { return GamePlayMenu::Instance()->Object().Find(path); }
  static float Fill(std::string_view path) { return Part(path)->GetComponent<Image>()->fill; }
  // The preference is stored before the button is refreshed, so that the refresh sees the new
  // permission.
  static void AllowMissiles() {
    PlayerPrefsManager::SetCanUseMissileSupportStatus(true);
    GamePlayMenu::Instance()->SetActiveButtonUseMissile();
  }
};

TEST_F(Hud, OnlyALossFlashesAndAnEmptyMaximumShowsAnEmptyBar) {
  // The arguments are the maximum, the current value and the change. A maximum of 0 must give a
  // fill of 0 rather than a division by zero, 57.9 is cut to 57, and a gain leaves the Hurt
  // overlay transparent.
  GlobalEventsTrigger::TriggerEventOnPlayerHealthChange(0, 57.9f, 5);
  EXPECT_EQ(Fill("Hero/Health/Fill"), 0);
  EXPECT_EQ(Label<GamePlayMenu>("Health/Label"), "57");
  EXPECT_EQ(Part("Hurt")->tint.a, 0);

  // 10 of 40 fills a quarter. The negative change brings Hurt to full opacity, and it must have
  // faded out 1.1 seconds later.
  GlobalEventsTrigger::TriggerEventOnPlayerShieldChange(40, 10, -1);
  EXPECT_EQ(Fill("Hero/Shield/Fill"), 0.25f);
  EXPECT_EQ(Part("Hurt")->tint.a, 1);
  driver.Wait(1.1);
  EXPECT_EQ(Part("Hurt")->tint.a, 0);
}

TEST_F(Hud, TheSkullCrossesAtThePaceOfTheWavesAndNeverGoesBack) {
  // With the waves running, the level could send progress of its own and move the track during the
  // measurement.
  level->StopAllWaves();
  const float start = Fill("Waves/Track");
  // The target is 0.5 ahead, yet one second covers just 0.25, a quarter of the track for the 4
  // passed here.
  GlobalEventsTrigger::TriggerEventOnWaveChanged(start + 0.5f, 4);
  driver.Wait(1);
  EXPECT_NEAR(Fill("Waves/Track"), start + 0.25f, 0.01f);
  // A target behind the track is ignored, so the skull finishes its way to the earlier one.
  GlobalEventsTrigger::TriggerEventOnWaveChanged(0.1f, 4);
  driver.Wait(2);
  EXPECT_NEAR(Fill("Waves/Track"), start + 0.5f, 0.001f);
}

TEST_F(Hud, EnergyCellsRoundHalvesToEven) {
  GamePlayMenu::Instance()->SetActiveEnergyUI(true);
  // On ten cells, 75 of 100 is 7.5 and lights 8, while 25 is 2.5 and lights 2. Ordinary rounding
  // would light 3.
  for (const auto& [energy, lit] : {std::pair{75.f, 8}, {25.f, 2}, {100.f, 10}, {0.f, 0}}) {
    GamePlayMenu::Instance()->SetEnergyProgress(energy, 100);
    EXPECT_EQ(std::ranges::count_if(Part("Vision/Battery")->Children(), [](auto& cell) { return cell->IsActive(); }),
              lit);
  }
}

TEST_F(Hud, TheAmmunitionBarShowsOnlyTheGunInHand) {
  const Ref<BaseWeapon> shotgun = hero->activeGun;
  // 3 rounds in a clip of 8 fill 0.375. A reserve of 19 shows 3 clips where whole division gives
  // 2, so a part clip counts.
  shotgun->ammoInClip = 8;
  shotgun->currentAmmoInClip = 3;
  shotgun->currentAmmo = 19;
  GlobalEventsTrigger::OnWeaponChangedAmmoTrigger(shotgun);
  EXPECT_EQ(Fill("Ammunition/Shotgun/Loaded"), 0.375f);
  EXPECT_EQ(Label<GamePlayMenu>("Shotgun/Clips"), "3");

  // The second slot holds the rocket launcher. From here on the shotgun's events concern a gun
  // that is not in hand, and they must not disturb the launcher's count.
  Tap("InGameWeaponList.weaponSlots[1]");
  EXPECT_FALSE(Part("Ammunition/Shotgun")->IsActive());
  GlobalEventsTrigger::OnWeaponReloadedTrigger(shotgun);
  FindFirst<AmmunitionBeltBar>()->ShowReloadingProgress(shotgun, 0.5f, 2);
  FindFirst<AmmunitionBeltBar>()->ShowReloadingProgress(hero->activeGun, 0.5f, 2);
  EXPECT_EQ(Label<GamePlayMenu>("Rockets/Count"), std::to_string(hero->activeGun->currentAmmoInClip));
}

TEST_F(Hud, AGrenadeIsDraggedOntoTheFieldAndThenRecharges) {
  const auto grenades = FindFirst<InGameItemList>();
  const Ref<InGameItemSlot> slot = grenades->itemSlots[0];
  // The frames after the release give the throw time to put its grenade into the scene.
  const auto dragOut = [&] {
    driver.Press(Target::Of(slot->Object()));
    driver.Move(Target::At({900, 600}));
    driver.Release();
    driver.Step(3);
  };
  // The first slot recharges for two seconds, during which the same drag must throw nothing.
  grenades->PlayRecuperateEffect(0, 2);
  dragOut();
  EXPECT_FALSE(FindFirst<BaseGrenade>());

  driver.Wait(2);
  dragOut();
  EXPECT_TRUE(FindFirst<BaseGrenade>());
  EXPECT_FALSE(slot->IsEnable());
}

TEST_F(Hud, ATappedGrenadeIsPutBackByAnotherTapOrThrownByOneOnTheField) {
  FindFirst<InGameItemList>()->PlayRecuperateEffect(0, 0);
  // Taps on the slot switch between grenade and gun. The odd number of them leaves the grenade
  // armed for the tap on the field.
  for (const ATTACK_MODE mode : {ATTACK_MODE::GRENADE, ATTACK_MODE::GUN, ATTACK_MODE::GRENADE}) {
    Tap("InGameItemList.itemSlots[0]");
    driver.Wait(0.3);
    EXPECT_EQ(hero->attackMode, mode);
  }
  driver.Tap(Target::At({900, 600}));
  driver.Step(3);
  EXPECT_TRUE(FindFirst<BaseGrenade>());
}

TEST_F(Hud, AKillPaysAComboBonusAndTheLabelEndsOnTheScore) {
  // An enemy has to be there before the waves stop, or there would be none to kill.
  ASSERT_TRUE(driver.WaitUntil([] { return bool(FindFirst<BaseEnemy>()); }, 20));
  const Ref<BaseEnemy> zombie = FindFirst<BaseEnemy>();
  level->StopAllWaves();
  zombie->score = 25;
  const auto score = ScoreController::Instance();
  score->SetCurrentScore(1'234'540);
  // 1,234,540 and the zombie's 25 make 1,234,565, so the expected label holds a combo bonus of 2.
  // The wait lets the label count up to it.
  GlobalEventsTrigger::TriggerEventOnZombieDead(zombie, {});
  driver.Wait(0.6);
  EXPECT_EQ(Label<ScoreController>("Score/Label"), "001 234 567");
}

TEST_F(Hud, TheFirstStrikeIsAskedForUntilItIsAccepted) {
  AllowMissiles();
  // Adding the difference sets the balance to exactly 10, enough for two strikes at 5.
  MoneySystem::Instance().AddRubys(10 - Pref("RUBY_KEY"));
  Tap("GamePlayMenu.buttonUseMissile");
  EXPECT_EQ(Time::Scale(), 0);
  // Backing out of the question resumes the game and must not count as acceptance, so the next tap
  // asks again.
  driver.Back();
  driver.Step();
  EXPECT_EQ(Time::Scale(), 1);

  Tap("GamePlayMenu.buttonUseMissile");
  Tap("DialogMenu.btnOK");
  EXPECT_EQ(Pref("RUBY_KEY"), 5);
  EXPECT_TRUE(NotificationCallBackupMenu::Instance());
  EXPECT_FALSE(GamePlayMenu::Instance()->buttonUseMissile->interactable);

  // No dialog is answered this time: after the first acceptance the tap itself pays the last 5
  // rubys.
  Tap("GamePlayMenu.buttonUseMissile");
  EXPECT_EQ(Pref("RUBY_KEY"), 0);
}

TEST_F(Hud, AShortWalletLeadsToTheBankAndTheStrikeFollowsIt) {
  AllowMissiles();
  PlayerPrefsManager::SetFirstTimeUseMissileSupport(false);
  PlayerPrefsManager::SetInt("first_time_purchase", 1);
  // One ruby less than a strike costs.
  MoneySystem::Instance().AddRubys(4 - Pref("RUBY_KEY"));
  Tap("GamePlayMenu.buttonUseMissile");
  EXPECT_EQ(Label<NotificationMenu>("Message"), "Not enough ruby!");
  driver.Back();
  driver.Step();
  EXPECT_EQ(Time::Scale(), 1);

  Tap("GamePlayMenu.buttonUseMissile");
  Tap("DialogMenu.btnOK");
  // The purchase arrives while the bank is open. Leaving the bank then pays for the strike without
  // another tap: 4 + 3 - 5 leaves 2.
  MoneySystem::Instance().AddRubys(3);
  Tap("BankMenu.topBarMenu.buttonLeft");
  driver.Wait(1.2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Pref("RUBY_KEY"), 2);
  EXPECT_TRUE(NotificationCallBackupMenu::Instance());
}

TEST_F(Hud, ASecondToastStaysItsFullSecondAndOneClosedByTheBackKeyCanShowAgain) {
  NotificationMenu::Show("first", true);
  driver.Wait(0.5);
  NotificationMenu::Show("second", true);
  // The first toast's second ends 1.4 seconds in, before this check, and must not take the second
  // toast with it. That one goes 1.1 seconds after its own start.
  driver.Wait(0.9);
  EXPECT_EQ(Label<NotificationMenu>("Message"), "second");
  driver.Wait(0.2);
  EXPECT_FALSE(NotificationMenu::Instance());

  NotificationMenu::Show("third");
  // The closed menu is kept instead of destroyed, so the next Show has to cope with one that was
  // put away.
  NotificationMenu::Instance()->DestroyWhenClosed = false;
  driver.Back();
  driver.Step();
  EXPECT_FALSE(FindFirst<NotificationMenu>());
  NotificationMenu::Show("fourth");
  EXPECT_TRUE(FindFirst<NotificationMenu>());
}

}  // namespace
