/*
 * Fires guns on an empty field and checks whom they hurt, how far they turn and how their rounds
 * are counted. Begin opens each test, because it makes the hero and the guns that Gun() refers to.
 * The table of single shots runs through OneShotOf, which places zombies, fires once and compares
 * the damage in multiples of the gun's own. The Guns tests instead change a gun's fields after
 * Begin and then follow bullets, blades, damage areas or ammunition over time.
 */
#include "game/core/pool/spawner_manager.h"
#include "game/player/bullets/bullet_saw_blade.h"
#include "game/player/grenades/range_affect.h"
#include "game/player/weapons/projectile_guns.h"
#include "hero_fixture.h"

namespace {

// Where a zombie stands and how hard the shot should hurt it; with 0 hits it must be spared.
struct Target {
  Vec2 feet;
  // In multiples of the gun's damage.
  float hits;
};

struct OneShot {
  std::string gun;
  Vec2 aim;
  std::vector<Target> targets;
  // Written over the gun's own chance, so by default no random critical hit can upset the expected
  // numbers. A chance of 100 makes it certain.
  float criticalChance = 0;
};

class OneShotOf : public HeroTest, public testing::WithParamInterface<OneShot> {};

TEST_P(OneShotOf, HurtsJustThoseItShould) {
  Begin({GetParam().gun});
  Gun().criticalChance = GetParam().criticalChance;
  // A random explosion would add damage that the table doesn't expect.
  if (const auto sniper = hero->activeGun.As<Weapon_Barret_M82A1>()) sniper->hitExplosionChance = 0;
  std::vector<Ref<BaseEnemy>> zombies;
  for (const Target& target : GetParam().targets) zombies.push_back(Zombie(target.feet));

  FireOnce(GetParam().aim);
  Wait(0.6f);

  for (std::size_t i = 0; i < zombies.size(); ++i) {
    EXPECT_NEAR(DamageTo(zombies[i]) / Gun().damage, GetParam().targets[i].hits, 0.01f) << "zombie " << i;
  }
}

// Aims and feet are world positions, and the hero stands below them. Up close at (0, -2) one
// zombie takes all three shotgun pellets, 3 hits, while farther up the fan has opened and the
// pellets strike separately, 1 hit each. A row with 0 hits marks a zombie behind the one that
// stops the bullet, out of reach or off the line of fire.
const OneShot kShots[] = {
    {"carbine", {0, 2}, {{{0, -1}, 1}, {{0, 1}, 0}}},
    {"assault_rifle", {0, 2}, {{{0, -2}, 1}, {{0, 0}, 1}, {{0, 2}, 0}}},
    {"minigun", {0, 2}, {{{0, 0}, 1}, {{0, 2}, 0}}},
    {"shotgun", {0, 2}, {{{0, -2}, 3}}},
    {"shotgun", {0, 2}, {{{-1.1f, 1.5f}, 1}, {{0, 2.6f}, 1}, {{0, 3.7f}, 0}}},
    {"rocket_launcher", {0, 2}, {{{0, 0}, 1}, {{1.5f, 0}, 1}, {{4, 0}, 0}}},
    {"chainsaw", {3, -2}, {{{3, -2.5f}, 1}, {{-3, -2.5f}, 0}, {{5, -1}, 0}}},
    {"blade_launcher", {0, 2}, {{{0, -2}, 1}, {{0, 0}, 1}, {{0, 2}, 1}}},
    {"flamethrower", {0, 2}, {{{0, -2}, 1}, {{0.8f, 1}, 1}, {{0, 3}, 0}}},
    {"golden_rifle", {4, 1}, {{{4, 0.2f}, 1}, {{0, 0}, 0}}},
    {"golden_rifle", {0, 2}, {{{0, -2}, 3}, {{0, 0}, 3}, {{0, 2}, 0}}, 100},
    {"sniper_rifle", {0, 2}, {{{0, -2}, 1}, {{0, -1}, 1}, {{0, 0}, 1}, {{0, 1}, 1}, {{0, 3}, 0}}},
    {"arc_revolver", {0, 2}, {{{0, 0}, 2}, {{1.4f, -0.5f}, 1}, {{4, 0}, 0}}},
    {"twin_pistols", {0, 2}, {{{-0.55f, -2}, 1}, {{0.55f, -2}, 0}}},
    {"triple_cannon", {0, 2}, {{{-0.95f, 3}, 1}, {{0, 3}, 1}, {{0.95f, 3}, 1}}},
};
// The index keeps the names unique, since the shotgun and the golden rifle have two rows each.
INSTANTIATE_TEST_SUITE_P(Guns, OneShotOf, testing::ValuesIn(kShots),
                         [](const auto& shot) { return fmt::format("{}_{}", shot.param.gun, shot.index); });

using Guns = HeroTest;

TEST_F(Guns, TheMinigunFiresItsBarrelsInTurn) {
  Begin({"minigun"});
  int before = Gun().currentAmmo;
  Press({0, 2});
  std::vector<int> sides;
  // Step sits in the loop header, so the continue below still advances the game. The limit of 120
  // frames ends the loop if the gun stops firing.
  for (int frame = 0; sides.size() < 4 && frame < 120; ++frame, Step()) {
    if (Gun().currentAmmo == before) continue;
    before = Gun().currentAmmo;
    const auto bullets = FindAll<FlyingBullet>();
    // Bullets fly upwards, so the lowest one is the latest to leave a barrel.
    const auto newest = std::ranges::min(bullets, {}, [](const auto& bullet) { return bullet->Position().y; });
    const float x = newest->Position().x;
    // Within 0.04 of the centre counts as the middle barrel, 1 is the right one and -1 the left.
    sides.push_back(std::abs(x) < 0.04f ? 0 : x > 0 ? 1 : -1);
  }
  EXPECT_THAT(sides, testing::ElementsAre(0, 1, -1, 0));
}

TEST_F(Guns, TheShotgunFansThreePelletsFifteenDegreesApart) {
  Begin({"shotgun"});
  FireOnce({0, 2});
  std::vector<float> angles;
  for (const auto& pellet : FindAll<FlyingBullet>()) {
    const Vec2 up = pellet->Object().Up();
    // Measured from straight up with left positive: an up vector of (0.26, 0.97) leans right and
    // gives -15.
    angles.push_back(Degrees(std::atan2(-up.x, up.y)));
  }
  std::ranges::sort(angles);
  EXPECT_THAT(angles, testing::ElementsAre(testing::FloatNear(-15, 0.5f), testing::FloatNear(0, 0.5f),
                                           testing::FloatNear(15, 0.5f)));
}

TEST_F(Guns, ACriticalSniperHitThatExplodesAddsBothToItsDamage) {
  Begin({"sniper_rifle"});
  const auto sniper = hero->activeGun.As<Weapon_Barret_M82A1>();
  sniper->criticalChance = sniper->hitExplosionChance = 100;
  const auto struck = Zombie({0, 0});
  const auto bystander = Zombie({1, 0});
  FireOnce({0, 2});
  Wait(0.5f);
  // The explosion is added after the critical multiplier and isn't multiplied itself.
  EXPECT_FLOAT_EQ(DamageTo(struck), sniper->damage * sniper->criticalMulti + sniper->hitExplosionDamage);
  EXPECT_FLOAT_EQ(DamageTo(bystander), sniper->hitExplosionDamage);
}

TEST_F(Guns, ABulletFasterThanAZombieIsDeepStillHitsTheNearest) {
  Begin({"carbine"});
  // At 60 frames a second this is about 6.7 units a frame, far more than the 2 units between the
  // zombies, so both can lie within a single step.
  Gun().speedBullet = 400;
  // The far zombie is made first, so a hit decided by order of creation would land on the wrong
  // one.
  const auto far = Zombie({0, 2});
  const auto near = Zombie({0, 0});
  FireOnce({0, 2});
  Wait(0.2f);
  EXPECT_GT(DamageTo(near), 0);
  EXPECT_EQ(DamageTo(far), 0);
}

TEST_F(Guns, ABladeGlancesOnceOffAWallAndSplitsOnlyWhileItFlies) {
  Begin({"blade_launcher"});
  Gun().speedBullet = 7;
  const auto zombie = Zombie({0, 2});
  FireOnce({0, 2});
  Wait(1.4f);
  EXPECT_FLOAT_EQ(DamageTo(zombie), 2 * Gun().damage);
  EXPECT_EQ(FindAll<BulletSawBlade>().size(), 1);
  // The blade is still whole after 1.4 seconds and in four after 1.55, so the two checks bracket
  // the moment it splits.
  Wait(0.15f);
  EXPECT_EQ(FindAll<BulletSawBlade>().size(), 4);

  FireOnce({0, 2});
  // Takes the new blade out of the air. The wait of 1.6 seconds is longer than the 1.55 in which
  // the first one split, so a split that still came would be seen.
  SpawnerManager::Instance()->RecycleAll();
  Wait(1.6f);
  EXPECT_THAT(FindAll<BulletSawBlade>(), testing::IsEmpty());
}

TEST_F(Guns, AnElectricRoundChargesTheGroundOnceForEachZombieItGoesThrough) {
  Begin({"arc_revolver"});
  // Lets the round reach the second zombie, which gives two charged areas, one for each.
  Gun().shootThroughMax = 2;
  Zombie({0, -1.5f});
  Zombie({0, 1.5f});
  FireOnce({0, 2});
  Wait(0.6f);
  EXPECT_EQ(FindAll<RangeAffectElectric>().size(), 2);
}

TEST_F(Guns, NothingCountedAsZeroBreaksAGun) {
  Begin({"carbine", "blade_launcher"});
  // Begin adds guns in the order given, so index 1 is the blade launcher.
  const auto spare = PlayerEquipmentContainer::Instance()->activeGuns[1]->GetComponent<Weapon_SawBlade>();
  spare->DeActive();
  spare->totalBladeGunChildCreated = 0;
  hero->SwitchGun(1);
  const auto zombie = Zombie({0, 0});
  FireOnce({0, 2});
  Wait(2);
  EXPECT_GT(DamageTo(zombie), 0);
  EXPECT_LE(FindAll<BulletSawBlade>().size(), 1);
  // A blade left flying could hurt the zombie again and spoil the differences measured below.
  SpawnerManager::Instance()->RecycleAll();

  // An area that lasts no time must do no harm and still go away; one that lasts a second deals
  // its full 100.
  for (const auto& [duration, hurt] : {std::pair{0.f, 0.f}, {1, 100}}) {
    const auto area = Spawn<RangeAffectMolotov>("RangeAffectMolotov:");
    area->Init({.radius = 2, .damage = 100, .duration = duration, .layerMaskCollider = LayerMask::Named({"Zombie"})});
    // The same zombie serves both rounds and was already hit by the blade, so only the difference
    // counts.
    const float before = DamageTo(zombie);
    area->StartAffect();
    Wait(1.2f);
    EXPECT_FALSE(area);
    EXPECT_NEAR(DamageTo(zombie) - before, hurt, 2) << duration;
  }
}

TEST_F(Guns, ABladeTurnsAtTheEdgeOfTheView) {
  Begin({"blade_launcher"});
  FireOnce({8, -2});
  const auto blade = FindFirst<BulletSawBlade>();
  float farthest = 0;
  for (int frame = 0; frame < 80; ++frame, Step()) farthest = std::max(farthest, blade->Position().x);
  EXPECT_NEAR(farthest, Camera::Main()->ViewSize().x / 2, 0.6f);
  // Having come back more than 2 units shows that the blade turned and didn't just stop at the
  // edge.
  EXPECT_LT(blade->Position().x, farthest - 2);
}

TEST_F(Guns, CriticalBulletsAndPelletsPushWhatTheyHit) {
  Begin({"carbine"});
  Gun().criticalChance = 100;
  // The columns are the bullet's type, the zombie's x, the expected hits and the push. The two
  // zombies stand on opposite sides, so one bullet can't touch the other's target.
  for (const auto& [kind, x, hits, push] :
       {std::tuple{"BulletCritical", -3.f, 2.f, 0.1f}, {"BulletShootGun", 3, 1, 0.2f}}) {
    const auto zombie = Zombie({x, 0});
    const auto bullet = Spawn<FlyingBullet>(
        fmt::format("{{extends: bullets/bullet, position: [{}, -2], {}: {{replaces: BulletStraight}}}}", x, kind));
    bullet->SetMoveDirection({0, 1});
    bullet->SetAttributes(Gun());
    bullet->Active();
    Wait(1);
    EXPECT_FLOAT_EQ(DamageTo(zombie), hits * Gun().damage) << kind;
    // With the hero at (0, -4), a zombie 3 to the side and 4 up starts 5 away. What exceeds 5 is
    // the push.
    EXPECT_NEAR(glm::distance(zombie->Position(), hero->Position()), 5 + push, 0.01f) << kind;
  }
}

TEST_F(Guns, AGunTurnsToTheCursorWithinItsLimits) {
  Begin({"carbine"});
  Press({-4, 0});
  // The touch lies 45 degrees to the left. A limit of 60 lets the gun turn all the way, while a
  // limit of 30 stops it at 30.
  for (const auto& [limit, angle] : {std::pair{60.f, 45.f}, {30, 30}}) {
    Gun().RotateToCursor({-limit, limit});
    EXPECT_NEAR(Gun().Object().Rotation(), angle, 0.1f);
  }
}

TEST_F(Guns, TheStarterRifleNeverRunsDryButOthersDo) {
  Begin({"carbine", "assault_rifle"});
  for (const int slot : {0, 1}) {
    hero->SwitchGun(slot);
    Step();
    // The small clip and quick reload make the gun reload over and over within the 7 seconds.
    Gun().ammoInClip = 2;
    Gun().intervalReloading = 0.1f;
    Gun().SetAmmoFirstTime();
    Press({0, 2});
    Wait(7);
    EXPECT_EQ(Gun().currentAmmo > 0, slot == 0);
    Release();
  }
}

TEST_F(Guns, ReloadingOutlastsTheTouchButNotASwitch) {
  Begin({"assault_rifle", "carbine"});
  FireOnce({0, 2});
  Gun().ForceReload();
  // The total includes the rounds in the clip, so it must read 270 both now and after 30 of them
  // have filled the clip.
  EXPECT_EQ(Gun().currentAmmo, 270);
  Wait(0.5f);
  hero->SwitchGun(1);
  Wait(2);
  hero->SwitchGun(0);
  Press({0, 2});
  Release();
  // The reload starts afresh after the switch. Had the half second before it counted, the clip
  // would already be full at this check.
  Wait(Gun().intervalReloading - 0.2f);
  EXPECT_EQ(Gun().currentAmmoInClip, 0);
  Wait(0.2f);
  EXPECT_EQ(Gun().currentAmmoInClip, 30);
  EXPECT_EQ(Gun().currentAmmo, 270);
}

TEST_F(Guns, TheOutOfAmmoTimerDoesNotCutALaterReloadShort) {
  Begin({"assault_rifle"});
  Gun().currentAmmo = Gun().currentAmmoInClip = 0;
  Press({0, 2});
  Wait(2.5f);
  EXPECT_EQ(Gun().StateId(), "state_out_of_ammor");
  Gun().AddBonusAmmoClip(1);
  // If the timer begun by the dry trigger ended this reload, the clip would still be empty here.
  Wait(Gun().intervalReloading + 0.1f);
  EXPECT_GT(Gun().currentAmmoInClip, 0);
}

TEST_F(Guns, PickupsAndRevivesNeverTakeRoundsAway) {
  Begin({"assault_rifle"});
  // A pickup of 4 fills 28 rounds up to one clip of 30 and adds nothing to 50 or 100. A revive
  // lifts 30 and 50 to 90, but 100 must go up to 120 and not down to 90.
  for (const auto& [before, pickedUp, revived] : {std::tuple{28, 30, 90}, {50, 50, 90}, {100, 100, 120}}) {
    Gun().currentAmmo = before;
    EXPECT_EQ(Gun().AddBonusAmmoInClip(4), pickedUp - before);
    EXPECT_EQ(Gun().currentAmmo, pickedUp);
    Gun().AddReviveAmmoByPercent(0.3f);
    EXPECT_EQ(Gun().currentAmmo, revived);
  }
  // With a clip size of 0 there are no clips to count, so the answer must be 0.
  Gun().ammoInClip = 0;
  EXPECT_EQ(Gun().RestClip(), 0);
}

}  // namespace
