/*
 * Checks the economy of the hero's gear: what an upgrade level costs and gives, what the store
 * charges, and what a loadout is built from. The Upgraders tests use small templates to pin down
 * the arithmetic, Store sends requests to an EquipmentsStore and keeps its answer, and Catalogue
 * loads the armoury template and goes through the upgraders it finds there. Levels, unlocks and
 * money live in the saved preferences, so tests write those keys directly and read the effect from
 * the current record or the built gear.
 */
#include <climits>
#include <set>

#include "game/core/player_prefs_manager.h"
#include "game/player/equipment/equipments_store.h"
#include "game/player/equipment/player_equipment_container.h"
#include "game/player/equipment/player_equipments_manager.h"
#include "game/player/grenades/base_grenade.h"
#include "game/player/weapons/projectile_guns.h"
#include "game/ui/equip/gear_stats.h"
#include "game/ui/equip/upgrade_offers.h"
#include "support/app_test.h"

namespace {

using namespace PlayerPrefsManager;
using enum WEAPON_TYPE;

class Upgraders : public AppTest {};

TEST_F(Upgraders, ValuesCompoundAndClipsTruncateAtEveryStep) {
  const auto gun = Spawn<BaseWeaponUpgrader>(R"(M4A1Upgrader:
    {type: M4A1, baseCost: {gold: 15, ruby: 2}, multiplierCostForGold: 1.5, baseFirerate: 1,
     fireRatePercentDecrease: 0.5, baseAmmoInClip: 30, maxAmorPercentPlus: 0.05,
     displaySpritesList: [{clip: a, level: 0}, {clip: b, level: 2}, {clip: c, level: 4}]})");
  // The costs fit base * multiplier * (level + 1), cut to a whole number at the end. Gold is 15 *
  // 1.5 * 1 = 22.5, so 22, at level 0 and 15 * 1.5 * 6 = 135 at level 5, where ruby is 2 * 6 = 12.
  EXPECT_EQ(gun->GetInfor(0)->cost, (ZxCoin{22, 2}));
  EXPECT_EQ(gun->GetInfor(5)->cost, (ZxCoin{135, 12}));
  // Each level adds 5% and drops the fraction before the next: 30, 31, 32, 33. Truncating only at
  // the end would give 34.
  EXPECT_EQ(gun->GetInfor(3)->ammoInClip, 33);
  // The decrease of 0.5 compounds: 1 * 0.5 * 0.5 * 0.5 = 0.125.
  EXPECT_FLOAT_EQ(gun->GetInfor(3)->fireRate, 0.125f);
  EXPECT_NEAR(gun->GetInfor(6)->damage, 106.15f, 0.01f);

  std::string pictures;
  for (int level = 0; level < 4; ++level) pictures += gun->GetInfor(level)->displaySprites.clip;
  EXPECT_EQ(pictures, "aabc");
  EXPECT_FALSE(gun->GetInfor(-1));
}

TEST_F(Upgraders, ADamagedLevelIsHarmless) {
  const auto gun = Spawn<BaseWeaponUpgrader>(
      "M4A1Upgrader: {type: M4A1, baseCost: {gold: 400}, baseAmmoInClip: 30, maxAmorPercentPlus: 0.1}");
  SetInt("M4A1_LEVEL", -3);
  // A stored level is brought into range when it is read: -3 counts as 0, and INT_MAX as this
  // gun's top level, 6.
  EXPECT_EQ(gun->GetCurrentInfor()->level, 0);
  SetInt("M4A1_LEVEL", INT_MAX);
  EXPECT_EQ(gun->GetCurrentInfor()->level, 6);
  // GetInfor itself does not stop at the top level, so numbers too big for an int must stay at
  // INT_MAX instead of wrapping round to negative prices or clips.
  EXPECT_EQ(gun->GetInfor(INT_MAX)->cost.gold, INT_MAX);
  EXPECT_EQ(gun->GetInfor(INT_MAX)->ammoInClip, INT_MAX);
  EXPECT_FALSE(gun->CanUpgrade());
}

class Store : public AppTest {
 protected:
  Store() {
    // The store member is already spawned, since member initialisers run before the constructor's
    // body. This step gives it a frame to start up before a test sends it requests.
    Step();
    EventManager::Instance().AddListener<OnUpgradeSuccess>([this](const OnUpgradeSuccess&) { ++upgrades; });
  }

  // Returns a copy of the record at the current level, so each request made through Unlock or
  // Upgrade asks with up-to-date values.
  BaseWeaponInfor Rifle() const { return *store->GetWeaponUpgraderWithType(AK47)->GetCurrentInfor(); }
  // Takes the request as a pointer to member, so unlocking and upgrading share one path and must
  // keep the same signature. The status is read as soon as the call returns, which relies on the
  // store answering before then. A record must come back exactly when the status is 0.
  int Ask(decltype(&EquipmentsStore::UnlockWeapon) request, const BaseWeaponInfor& gun) {
    (*store.*request)(gun, [this](const Response& answer, std::shared_ptr<BaseWeaponInfor> bought) {
      response = answer;
      EXPECT_EQ(bought != nullptr, answer.status == 0);
    });
    return response.status;
  }
  int Unlock() { return Ask(&EquipmentsStore::UnlockWeapon, Rifle()); }
  int Upgrade() { return Ask(&EquipmentsStore::UpgradeWeapon, Rifle()); }

  Ref<EquipmentsStore> store = Spawn<EquipmentsStore>(R"(
    EquipmentsStore:
    AK47Upgrader: {type: AK47, costToUnlock: {gold: 100, ruby: 1}, baseCost: {gold: 10}, maxLevel: 2})");
  Response response;
  int upgrades = 0;
};

TEST_F(Store, ChargesOnlyForWhatChanges) {
  AddGolds(500);
  // A status of 0 means done, 1 that the money does not suffice, and 2 that the request cannot be
  // met at all, as for a gun that is locked, already owned, unknown to the store or at its top
  // level.
  EXPECT_EQ(Upgrade(), 2) << "locked";
  EXPECT_EQ(Unlock(), 1) << "no ruby";
  EXPECT_EQ(Ask(&EquipmentsStore::UnlockWeapon, BaseWeaponInfor()), 2) << "not sold here";
  EXPECT_EQ(GetGolds(), 500);
  EXPECT_FALSE(HasKey("UNLOCK_MORE_WEAPON"));

  AddRubys(2);
  EXPECT_EQ(Unlock(), 0);
  EXPECT_EQ(Unlock(), 2) << "owned";
  EXPECT_EQ(Upgrade(), 0);
  EXPECT_EQ(Upgrade(), 0);
  EXPECT_EQ(Upgrade(), 2);
  EXPECT_EQ(response.message, "MAX LEVEL");
  // Calls the upgrader directly, past the store's own check. At the top level this must leave the
  // stored level at 2 and raise no further success event.
  store->GetWeaponUpgraderWithType(AK47)->Upgrade();

  // 500 less 100 for the unlock, 10 for the first upgrade and 20 for the second leaves 370. The
  // refused requests cost nothing.
  EXPECT_EQ(GetGolds(), 370);
  EXPECT_EQ(GetRubys(), 1);
  EXPECT_EQ(GetInt("AK47_LEVEL"), 2);
  EXPECT_EQ(GetInt("UNLOCK_MORE_WEAPON"), 1);
  EXPECT_EQ(upgrades, 2);
}

class Catalogue : public AppTest {
 protected:
  Ref<PlayerEquipmentsManager> manager = Spawn<PlayerEquipmentsManager>("extends: equipment/armoury");
  // Members are initialised in the order they are declared, so the manager is spawned before the
  // container's instance is asked for.
  Ref<PlayerEquipmentContainer> container = PlayerEquipmentContainer::Instance();
};

TEST_F(Catalogue, EveryItemKeepsItsSaveKeys) {
  std::string keys;
  // The spaces around each pair let the search below match whole pairs only, not the tail of a
  // longer key.
  for (const auto& item : FindAll<Upgrader>()) keys += " " + item->Keys().levelKey + "," + item->Keys().unlocKey + " ";
  // Spellings such as BLAKE_KEY and NIGHT_VISIONVISON have to stay as they are, because saved
  // progress is found under these exact strings.
  for (const std::string pair :
       {"M4A1_LEVEL,M4A1_UNLOCK", "AK47_LEVEL,AK47_UNLOCK", "MINIGUN_LEVEL,MINI_UNLOCK", "SHOTGUN_LEVEL,SHOTGUN_UNLOCK",
        "ROCKET_LEVEL,ROCKET_UNLOCK", "CHAINSAW_LEVEL,CHAINSAW_UNLOCK", "BLAKE_KEY,BLADE_UNLOCK",
        "FLAME_LEVEL,FLAME_UNLOCK", "BARRETGUN_LEVEL_KEY,BARRETGUN_UNLOCK_KEY",
        "DUAL_UZIGUN_LEVEL_KEY,DUAL_UZIGUN_UNLOCK_KEY", "NOR_GRE_LEVEL,NOR_GRE_UNLOCK",
        "FIRE_GRE_LEVEL,FIRE_GRE_UNLOCK", "ICE_GRE_LEVEL,ICE_GRE_UNLOCK", "HEALTH_LEVEL,HEALTH_UNLOCK",
        "HEALTH_ATTRIBUTE_LEVEL,HEALTH_ATTRIBUTE_UNLOCK", "BARRIER_STONE_BARRIER_LEVEL,BARRIER_STONE_BARRIER_UNLOCK",
        "NIGHT_VISIONVISION_LEVEL_KEY,NIGHT_VISIONVISON_UNLOCK_KEY"}) {
    EXPECT_THAT(keys, testing::HasSubstr(" " + pair + " "));
  }
}

TEST_F(Catalogue, OnlyTheStarterKitIsGivenAway) {
  Spawn("EquipmentsStore:\nextends: equipment/catalogue");
  Step();
  std::set<std::string> owned;
  for (const auto& item : FindAll<Upgrader>()) {
    if (item->IsUnlock()) owned.insert(item->Keys().unlocKey);
  }
  EXPECT_THAT(owned, testing::UnorderedElementsAre("M4A1_UNLOCK", "NOR_GRE_UNLOCK", "HEALTH_UNLOCK",
                                                   "BARRIER_DEFAULT_BARRIER_UNLOCK", "FLASH_LIGHTVISON_UNLOCK_KEY"));
}

TEST_F(Catalogue, NothingOutgrowsItsBar) {
  using namespace GearStats;
  for (const auto& upgrader : FindAll<BaseWeaponUpgrader>()) {
    const auto top = upgrader->GetInfor(upgrader->GetCurrentInfor()->maxLevel);
    // A fill of 1 is a full bar, so a larger value at the top level would run past its end.
    EXPECT_LE(std::max({Damage(*top).fill, FireRate(*top).fill, ClipSize(*top).fill}), 1) << top->title;
  }
  for (const auto& upgrader : FindAll<BaseItemUpgrader>()) {
    const auto top = upgrader->GetInfor(upgrader->GetCurrentInfor()->maxLevel);
    EXPECT_LE(std::max({Damage(*top).fill, CoolDown(*top).fill, Duration(*top).fill}), 1) << top->title;
  }
}

// A bar of the upgrade dialog that moves says by how much, and its two decimals must not make that nothing.
template <class Item>
void ExpectEveryStepShown(const BaseUpgrader<Item>& upgrader) {
  // Stops one level short of the top, because each pass also reads the record of level + 1.
  for (int level = 0; level < upgrader.GetCurrentInfor()->maxLevel; ++level) {
    const auto now = upgrader.GetInfor(level), next = upgrader.GetInfor(level + 1);
    for (const auto& row : OfferFor(*now, next.get()).powers) {
      // The raw values decide whether the row moves, and the text must then hold a digit other
      // than 0. A gain of 0.004 written as 0.00 would fail.
      if (row.newLevel != row.oldLevel)
        EXPECT_THAT(row.delta, testing::ContainsRegex("[1-9]")) << now->title << " at " << level;
    }
  }
}

TEST_F(Catalogue, EveryUpgradeShowsWhatItChanges) {
  for (const auto& upgrader : FindAll<BaseWeaponUpgrader>()) ExpectEveryStepShown(*upgrader);
  for (const auto& upgrader : FindAll<BaseItemUpgrader>()) ExpectEveryStepShown(*upgrader);
}

TEST_F(Catalogue, GunsAndGrenadesAreBuiltAtTheirStoredLevels) {
  SetInt("ANACONDAGUN_LEVEL_KEY", 3);
  SetInt("FIRE_GRE_LEVEL", 2);
  manager->BuildLoadout({EnumMembers<WEAPON_TYPE>(), {ITEM_TYPE::FIRE_GRENADE}, {}, {}, {}});

  const auto records = manager->GetWeaponInforList();
  // The two lists run in parallel, record i describing gun i, so the test must stop here if their
  // sizes differ, before the loop uses one index for both.
  ASSERT_EQ(records.size(), container->activeGuns.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto weapon = container->activeGuns[i]->GetComponent<BaseWeapon>();
    EXPECT_EQ(weapon->type, records[i]->type);
    EXPECT_EQ(weapon->damage, records[i]->damage);
    EXPECT_FALSE(weapon->Object().IsActive());
  }
  // The guns are built inactive, as the loop has just checked, so a search that skipped inactive
  // objects would not find this one.
  const auto revolver = container->Object().GetComponentInChildren<Weapon_AnacondaBlood>(Inactive::Include);
  const auto third = std::dynamic_pointer_cast<AnacondaUpgradeInfor>(manager->GetWeaponUpgrader(ANACONDA)->GetInfor(3));
  EXPECT_EQ(revolver->rangeAffectInfo.damage, third->affectDamage);

  const auto fire = container->activeItems.at(0)->GetComponent<GrenadeMolotov>();
  EXPECT_EQ(fire->damage, manager->GetItemUpgrader(ITEM_TYPE::FIRE_GRENADE)->GetInfor(2)->damage);
  EXPECT_GT(fire->affectRate, 0);
}

TEST_F(Catalogue, ANewLoadoutReplacesTheOldAndKeepsItsGaps) {
  manager->BuildLoadout({{M4A1}, {ITEM_TYPE::ICE_GRENADE}, {}, {}, {}});
  // Without its upgrader TRIPPLE has no record to be built from. Its slot must stay empty, so that
  // AK47 keeps index 1 and does not move up.
  manager->GetWeaponUpgrader(TRIPPLE)->Object().DestroyNow();
  manager->BuildLoadout({{TRIPPLE, AK47}, {}, {ATTRIBUTE_TYPE::RELOAD_TIME, ATTRIBUTE_TYPE::HEALTH}, {}, {}});

  // The one child is AK47, so the gun and the grenade of the first loadout have been removed.
  EXPECT_EQ(container->Object().ChildCount(), 1);
  EXPECT_FALSE(container->activeGuns.at(0));
  EXPECT_TRUE(container->activeGuns.at(1));
  EXPECT_FALSE(container->attributeInfors.at(0));
  EXPECT_TRUE(std::dynamic_pointer_cast<HealthInfor>(container->attributeInfors.at(1)));
}

TEST_F(Catalogue, TheIntroArmsTheHeroWithoutUnlockingAnything) {
  Spawn("extends: equipment/intro_loadout");
  Step(2);
  EXPECT_EQ(container->activeGuns.size(), 2u);
  EXPECT_EQ(container->activeItems.size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<BarrierInfor>(container->bonusAttributeInfors.at(0))->barrierPrefab);
  for (const auto& item : FindAll<Upgrader>()) EXPECT_FALSE(item->IsUnlock());
}

}  // namespace
