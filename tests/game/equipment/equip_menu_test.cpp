/*
 * Drives the equip screen, the shop and the floating gun list inside a running app, and checks
 * what they leave in the preferences, the equipment container and the scene loader. Most tests set
 * preferences first, open a menu, step a frame so that it comes up, then call its handlers or
 * click its buttons directly. The offer test needs no menu: it compares two weapon records and
 * reads the texts and bar values built from them.
 */
#include "game/ui/equip/equip_menu.h"

#include "engine/scene/scenes.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/scenes/scene_loader.h"
#include "game/player/equipment/player_equipment_container.h"
#include "game/player/equipment/player_equipments_manager.h"
#include "game/ui/equip/shop_menu.h"
#include "game/ui/equip/upgrade_offers.h"
#include "game/ui/framework/dialog_menu.h"
#include "support/app_test.h"

namespace {

using namespace PlayerPrefsManager;

// Each test starts in the main menu, two steps after launch.
class EquipScreen : public AppTest {
 protected:
  EquipScreen() {
    app->Launch("MainMenu");
    Step(2);
  }
};

TEST_F(EquipScreen, ADamagedGunListStillArmsTheHero) {
  for (const char* key : {"AK47_UNLOCK", "MINI_UNLOCK", "SHOTGUN_UNLOCK"}) SetInt(key, 1);
  // Pairs of stored text and the text left after opening the screen. 99, x and 5 all drop out, and
  // a list with nothing left falls back to gun 1. In "2/2/0/1/" the repeated 2 and the 0 go, which
  // gives "2/1/". Four good guns are cut to the first three, in their stored order.
  const std::pair<const char*, const char*> cases[] = {
      {"", "1/"}, {"99/x/5/", "1/"}, {"2/2/0/1/", "2/1/"}, {"4/3/2/1/", "4/3/2/"}};
  for (const auto& [stored, mended] : cases) {
    SetString("EQUIPED_WEAPON", stored);
    EquipMenu::ShowEquip();
    Step();
    EXPECT_EQ(GetString("EQUIPED_WEAPON"), mended) << stored;
    // The repair is silent: no dialog may tell the player about it.
    EXPECT_FALSE(DialogMenu::Instance());
    EquipMenu::Hide();
    Step();
  }
}

TEST_F(EquipScreen, WithoutALevelStartOnlyBuildsTheLoadout) {
  SetInt("BARRIER_STONE_BARRIER_UNLOCK", 1);
  SetInt("NIGHT_VISIONVISON_UNLOCK_KEY", 1);
  // Level 0 of stage 0 is refused, while the call without arguments below opens the screen with no
  // level to start.
  EquipMenu::ShowEquip(0, 0);
  EXPECT_FALSE(EquipMenu::Instance());
  EquipMenu::ShowEquip();
  Step();
  EquipMenu::Instance()->OnStartGame();
  // Long enough for a scene change to show, so still being in the main menu means that no load was
  // begun.
  Wait(5);

  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  EXPECT_EQ(GetString("EQUIPED_BONUS_ATTRIBUTE"), "21/41/42/");
  const auto container = PlayerEquipmentContainer::Instance();
  EXPECT_EQ(container->bonusAttributeInfors.at(0)->type, BONUS_ATTRIBUTE_TYPE::BARRIER_STONE);
  ASSERT_EQ(container->baseItemVisionInfors.size(), 1u);
  EXPECT_EQ(container->baseItemVisionInfors[0]->type, BONUS_ATTRIBUTE_TYPE::NIGHT_VISION);
}

TEST_F(EquipScreen, AStartHappensOnceWhateverFollows) {
  EquipMenu::ShowEquip(1, 2);
  Step();
  EquipMenu::Instance()->OnStartGame();
  // Held across the second start: the reference would turn false if the loadout were torn down and
  // built again.
  const Ref<SceneObject> gun = PlayerEquipmentContainer::Instance()->activeGuns.at(0);
  EquipMenu::Instance()->OnStartGame();
  EXPECT_TRUE(gun);

  // The load has to go through with game time stopped and another button pressed after the start.
  Time::SetScale(0);
  EquipMenu::Instance()->OnGoldButtonClick();
  Wait(0.2f);
  ASSERT_TRUE(SceneLoader::GetExtras());
  // The extras carry the level as text, while the preference holds it as a number.
  EXPECT_EQ(SceneLoader::GetExtras()->GetString("level"), "2");
  EXPECT_EQ(GetSelectedLevel(), 2);
}

TEST_F(EquipScreen, AnOfferComparesWithTheNextLevel) {
  BaseWeaponInfor gun;
  gun.isUnlock = true;
  gun.level = 2;
  gun.maxLevel = 6;
  gun.cost = {1500, 0};
  gun.damage = 1000;
  gun.fireRate = 0.5f;
  BaseWeaponInfor next = gun;
  next.damage = 2250.5f;
  next.fireRate = 0.45f;

  const UpgradeDialogBuilder offer = OfferFor(gun, &next);
  // Levels count from 0, so level 2 of 6 fills 2 / (6 - 1) = 0.4 of the bar.
  EXPECT_FLOAT_EQ(offer.weaponLevel, 0.4f);
  EXPECT_FLOAT_EQ(offer.powers[0].oldLevel, 0.2f);
  // 2250.5 - 1000 = 1250.5, written with a sign, a thousands comma and two decimals. The fire rate
  // gives 0.45 - 0.5 = -0.05, and a power equal in both records gets an empty text, as does a
  // price of 0.
  EXPECT_EQ(offer.powers[0].delta, "+1,250.50");
  EXPECT_EQ(offer.powers[1].delta, "-0.05");
  EXPECT_EQ(offer.powers[2].delta, "");
  EXPECT_EQ(offer.costInGold, "1,500");
  EXPECT_EQ(offer.costInRuby, "");
}

TEST_F(EquipScreen, ThePlainShopClosesItsOfferBeforeAskingTheStore) {
  ShopMenu::Show();
  Step();
  const auto buy = [] {
    ShopMenu::Instance()->weaponDetailPanel->GetUgradeBtn()->Click();
    UpgradeDialog::Instance()->btnOK->Click();
  };
  // Takes away the whole balance, so the first purchase must fail whatever gold a new player
  // starts with.
  AddGolds(-GetGolds());
  buy();
  EXPECT_FALSE(UpgradeDialog::Instance());
  EXPECT_TRUE(DialogMenu::Instance());

  // The refusal is closed before the second try, which can now pay and raises the gun to level 1.
  DialogMenu::Hide();
  AddGolds(1'000'000);
  buy();
  EXPECT_EQ(GetInt("M4A1_LEVEL"), 1);
}

TEST_F(EquipScreen, TheFloatingListPutsAClearCellBeforeItsGuns) {
  const auto panel =
      Spawn<FloatingEquipPanel>("{extends: kit/screen, children: {Panel: {extends: equip/floating_panel}}}");
  const auto list = panel->Object().GetComponentInChildren<ListEquipWeaponController>(Inactive::Include);
  std::vector<std::string> taps;
  // Both callbacks write to one list, so the final check covers the order of the taps as well as
  // their kind.
  list->onClearEquip = [&] { taps.push_back("clear"); };
  list->onWeaponSelected = [&](int, const BaseWeaponInfor& gun) { taps.push_back(EnumName(gun.type)); };
  panel->Show({}, FindFirst<PlayerEquipmentsManager>()->GetWeaponInforList());
  Step();

  const auto cells = list->GetComponent<AddComponent::List>()->Rows();
  // Row 0 is the clear cell, which shifts the guns down by one: row 2 is the second gun.
  for (const int index : {0, 2}) cells.at(index)->GetComponent<Button>()->Click();
  EXPECT_THAT(taps, testing::ElementsAre("clear", "AK47"));
}

}  // namespace
