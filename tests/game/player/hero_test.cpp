/*
 * Checks how the hero aims, is hurt, dies and is revived, and how his grenades, missile strike,
 * vision items and power-ups behave. The tests drive him by simulated touches or direct calls,
 * then step the game and read his state, the zombies' damage or the objects in the scene. Loadout
 * attributes must be set before Begin, which applies them as the game loads. Many checks come in
 * pairs shortly before and after a moment, so the waits between them matter.
 */
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "game/core/pool/object_pool.h"
#include "game/core/pool/spawner_manager.h"
#include "game/player/bullets/bullet_enemy_thrower.h"
#include "game/player/equipment/item_records.h"
#include "game/player/fast_reloading_item.h"
#include "game/player/grenades/base_grenade.h"
#include "game/player/grenades/grenade_indicator.h"
#include "game/player/grenades/range_affect.h"
#include "game/player/items_vision_energy_manager.h"
#include "game/player/missile_support_controller.h"
#include "game/player/player_barrier.h"
#include "game/ui/hud/in_game_item_list.h"
#include "hero_fixture.h"

namespace {

class Hero : public HeroTest {
 protected:
  Vec2 SlotPosition(int slot) const {
    // Finger takes world positions, so the slot's place on the screen is turned back into one.
    return Camera::Main()->ScreenToWorld(Ui::ScreenRect(FindAll<InGameItemSlot>().at(slot)->Object()).Center());
  }
  // Leaves the finger down at the target; the caller must release it to throw. The stop halfway
  // makes the game see a movement and not one jump.
  void DragGrenade(int slot, Vec2 to) {
    Press(SlotPosition(slot));
    Finger(Touch::Phase::Move, Lerp(SlotPosition(slot), to, 0.5f));
    Finger(Touch::Phase::Move, to);
  }
  static bool IsMarkerShown() { return GrenadeIndicator::Instance()->Object().IsActive(); }

  static Ref<ItemsVisionEnergyManager> StartVision(float energy) {
    NightVisionInfor infor;
    infor.type = BONUS_ATTRIBUTE_TYPE::NIGHT_VISION;
    infor.energyMax = energy;
    ItemsVisionEnergyManager::Instance()->InitVisionItem(infor);
    return ItemsVisionEnergyManager::Instance();
  }
};

TEST_F(Hero, AimsAtThePointerButNeverBelowTheHorizon) {
  Begin({"carbine"});
  Press({-4, 0});
  // From the pivot at (0, -4) the touch is 4 left and 4 up, which is 45 degrees; turning left is
  // positive.
  EXPECT_NEAR(hero->pivot->Rotation(), 45, 0.01f);
  Finger(Touch::Phase::Move, {2, -4.6f});
  // This touch lies below the pivot, at about -107 degrees, and is held at the horizon.
  EXPECT_NEAR(hero->pivot->Rotation(), -90, 0.01f);
}

TEST_F(Hero, InTheSecondControlModeTheGunTurnsAsMuchAsTheFingerDoes) {
  Begin({"carbine"}, {}, "MODE2");
  Press({4, 0});
  EXPECT_TRUE(Gun().IsActive());
  // The first touch fires but doesn't turn the gun, although it lies 45 degrees to the right.
  EXPECT_NEAR(hero->pivot->Rotation(), 0, 0.1f);
  Finger(Touch::Phase::Move, {0, 1});
  // Seen from the pivot the finger went from -45 degrees to 0, and the gun turns by that same 45
  // from where it was.
  EXPECT_NEAR(hero->pivot->Rotation(), 45, 0.1f);
}

TEST_F(Hero, StopsFiringWhenTouchGoesOffOrAStrikeBegins) {
  Begin({"carbine"});
  Press({0, 2});
  ASSERT_TRUE(Gun().IsActive());
  // The finger is still down and no release is sent, so the gun has to stop by itself.
  Gestures::SetEnabled(false);
  Step(2);
  EXPECT_FALSE(Gun().IsActive());

  Gestures::SetEnabled(true);
  Release();
  Press({0, 2});
  ASSERT_TRUE(Gun().IsActive());
  MissileSupportController::Instance()->SpawnMissiles();
  // No frame has passed since the call, so the strike must stop the gun at once.
  EXPECT_FALSE(Gun().IsActive());
}

TEST_F(Hero, AnyShieldTakesTheWholeHitAndTheBarricadeShowsTheRest) {
  Begin({"carbine"});
  const auto barrier = FindFirst<PlayerBarrier>();
  // A shield of 5 meets a hit of 40, and the remaining 35 must not reach his health.
  hero->SetPlayerShield(5);
  hero->Hurt(40, 0.5f);
  EXPECT_EQ(hero->Shield(), 0);
  EXPECT_FALSE(hero->IsHurt());

  using enum PlayerBarrierState;
  // From 100 the health goes to 51, 50, 20.5 and 20, so the look changes exactly at 50 and at 20.
  for (const auto& [damage, look] : {std::pair{49.f, NORMAL}, {1, WEAK}, {29.5f, WEAK}, {0.5f, BROKEN}}) {
    hero->Hurt(damage, 0.5f);
    EXPECT_EQ(barrier->State(), look) << hero->Health();
  }
  EXPECT_EQ(hero->Health(), 20);
  EXPECT_TRUE(hero->IsHurt());
}

TEST_F(Hero, ABlowOnTheBarricadeSoundsAndLooksLikeWhatItIsBuiltOf) {
  const auto stone = std::make_shared<BarrierInfor>();
  stone->barrierPrefab = Template::Named("player/barricade_stone");
  PlayerEquipmentContainer::Instance()->bonusAttributeInfors = {stone};
  Begin({"carbine"});
  std::vector<std::string> heard;
  // The handler refers to a local list, so it has to be removed before the test returns.
  Audio::Started().Add(this, [&](const Sound& sound) { heard.push_back(sound.Name()); });

  struct Blow {
    const char* barricade;
    const char* effect;
    const char* sound;
  };
  for (const auto& [barricade, effect, sound] :
       {Blow{"", "effects/barricade_stone_dust", "level/barricade_stone_hit_"},
        {"player/barricade_default", "effects/barricade_dust", "level/barricade_hit_"}}) {
    if (*barricade) hero->InitBarrier(Template::Named(barricade));
    // Drops any sound made by changing the barricade, so that the blow alone is counted.
    heard.clear();
    hero->CreateSmoke({1, -2});
    Step();
    EXPECT_EQ(SpawnerManager::Instance()->Pooler().CountSpawned(Template::Named(effect)), 1) << effect;
    ASSERT_EQ(heard.size(), 1u) << effect;
    // The sound's name goes on after this part, so just its beginning is compared.
    EXPECT_TRUE(heard[0].starts_with(sound)) << heard[0];
    Wait(2);
  }
  Audio::Started().RemoveAllOf(this);
}

TEST_F(Hero, PowerUpsAddToHisAttributes) {
  const auto loadout = PlayerEquipmentContainer::Instance();
  const auto health = std::make_shared<HealthInfor>();
  health->health = 150;
  const auto powerUp = std::make_shared<BaseBonusAttributeInfor>();
  powerUp->bonusHealth = 10;
  powerUp->bonusShield = 20;
  powerUp->decreasingReloadingPercent = 0.6f;
  // Empty entries in both lists must be passed over without harm.
  loadout->attributeInfors = {nullptr, health};
  // The same power-up twice counts twice: health 150 + 10 + 10 = 170 and shield 20 + 20 = 40. The
  // reload cuts add up to 1.2, more than the whole time, so nothing is left to wait for.
  loadout->bonusAttributeInfors = {powerUp, nullptr, powerUp};
  Begin({"assault_rifle"});

  EXPECT_EQ(hero->Health(), 170);
  EXPECT_EQ(hero->Shield(), 40);
  Gun().ForceReload();
  EXPECT_EQ(Gun().currentAmmoInClip, 30) << "the reload should be instant";
}

TEST_F(Hero, DiesOnceAndOnlyAReviveLiftsHim) {
  Begin({"carbine"}, {"frag"});
  int deaths = 0;
  hero->OnPlayerDied = [&] { ++deaths; };
  hero->Hurt(100);
  // He is already dead, so this hit must not report a second death.
  hero->Hurt(100);
  // Neither a grenade nor a strike may bring him out of the dying state.
  hero->SwitchGrenade(0, {});
  MissileSupportController::Instance()->SpawnMissiles();
  Wait(6);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(hero->StateId(), "dying_state");

  hero->Revive(50, 0);
  EXPECT_EQ(hero->StateId(), "use_gun_state");
  EXPECT_EQ(hero->maxHealth, 50);
  EXPECT_EQ(hero->Health(), 50);
}

TEST_F(Hero, HisGearStillWorksAfterARevive) {
  Begin({"chainsaw", "flamethrower"});
  const auto vision = StartVision(100);
  const auto zombie = Zombie({0, -2});
  // Fires both guns in turn and returns the damage they did together, so the rounds before and
  // after his death can be compared.
  const auto fireBoth = [&] {
    const float before = DamageTo(zombie);
    for (const int slot : {0, 1}) {
      hero->SwitchGun(slot);
      FireOnce({0, 2});
    }
    return DamageTo(zombie) - before;
  };
  const float damage = fireBoth();
  ASSERT_GT(damage, 0);

  hero->Hurt(100);
  // Takes back what the guns had spawned from the pool, so both must manage to work again without
  // it.
  SpawnerManager::Instance()->RecycleAll();
  Step();
  hero->Revive(100, 0.5f);

  EXPECT_FLOAT_EQ(fireBoth(), damage);
  EXPECT_TRUE(vision->IsVisionActive());
  // Leaves 40 of 100 health, which is in the range where the barricade looks weak. This shows that
  // it still follows his health.
  hero->Hurt(60);
  EXPECT_EQ(FindFirst<PlayerBarrier>()->Object().GetComponentInChildren<Animator>()->State(), "State_02");
}

TEST_F(Hero, EachGrenadeIsThrownByDraggingItFromItsSlot) {
  Begin({"carbine"}, {"frag", "ice", "fire"});
  const std::array zombies{Zombie({-6, 1}), Zombie({0, 1}), Zombie({6, 1})};
  // The names follow the slots: frag, ice and fire.
  const auto& [blasted, frozen, burnt] = zombies;
  for (const int slot : {0, 1, 2}) {
    const Vec2 target = zombies[slot]->Position();
    DragGrenade(slot, target);
    EXPECT_TRUE(IsMarkerShown());
    Release(target);
    EXPECT_FALSE(IsMarkerShown());
  }
  Wait(1.5f);
  EXPECT_FLOAT_EQ(DamageTo(blasted), 600);
  EXPECT_TRUE(frozen->IsFreezing());
  // Fire hurts over time: under 500 so far, and about 1000 once it has burnt out.
  EXPECT_LT(DamageTo(burnt), 500);
  Wait(6);
  EXPECT_EQ(DamageTo(frozen), 0);
  EXPECT_NEAR(DamageTo(burnt), 1000, 1);
  // A full clip shows that dragging grenades about the field fired no shots.
  EXPECT_EQ(Gun().currentAmmoInClip, Gun().ammoInClip);
}

TEST_F(Hero, ABlastIsDrawnAsWideAsItReaches) {
  Begin({"carbine"}, {"frag"});
  PlayerEquipmentContainer::Instance()->activeItems[0]->GetComponent<BaseGrenade>()->radius = 3;
  DragGrenade(0, {0, 1});
  Release({0, 1});
  Wait(1.2f);
  const auto fireballs = FindAll<SpriteRenderer>();
  const auto fireball =
      std::ranges::find(fireballs, "Fireball", [](const auto& sprite) { return sprite->Object().name; });
  // Stops the test here if there is no fireball, as the next line dereferences the iterator.
  ASSERT_NE(fireball, fireballs.end());
  // The drawing is scaled to half the radius, so 3 gives 1.5.
  EXPECT_FLOAT_EQ((*fireball)->Object().Parent()->LocalScale().x, 1.5f);
}

TEST_F(Hero, AFreezeAreaOnlyWaitsOutItsTime) {
  Begin({"carbine"});
  const auto zombie = Zombie({0, 0});
  const auto area = Spawn<RangeAffectFreeze>("RangeAffectFreeze:");
  area->Init({.radius = 2,
              .damage = 100,
              .duration = 1,
              .affectRate = 0.25f,
              .layerMaskCollider = LayerMask::Named({"Zombie"})});
  area->StartAffect();
  Wait(0.9f);
  // Its duration is 1 second, so the area must exist at 0.9 and be gone by 1.2, having neither
  // frozen nor hurt the zombie despite its damage of 100.
  EXPECT_TRUE(area);
  EXPECT_FALSE(zombie->IsFreezing());
  Wait(0.3f);
  EXPECT_FALSE(area);
  EXPECT_EQ(DamageTo(zombie), 0);
}

TEST_F(Hero, AGrenadeDraggedBackToItsSlotIsKept) {
  Begin({"carbine"}, {"frag"});
  const auto zombie = Zombie({0, 1});
  DragGrenade(0, {0, 1});
  Finger(Touch::Phase::Move, SlotPosition(0));
  Release(SlotPosition(0));
  EXPECT_EQ(hero->StateId(), "use_gun_state");

  // Throwing it now proves that the cancelled drag didn't use up the grenade.
  DragGrenade(0, {0, 1});
  Release({0, 1});
  Wait(2);
  EXPECT_FLOAT_EQ(DamageTo(zombie), 600);
}

TEST_F(Hero, AStrikeTakesTheGrenadeOutOfHisHandAndItsMarkerOffTheField) {
  Begin({"carbine"}, {"frag"});
  DragGrenade(0, {0, 1});
  ASSERT_TRUE(IsMarkerShown());
  MissileSupportController::Instance()->SpawnMissiles();
  EXPECT_FALSE(IsMarkerShown());
  // The grenade has already left his hand, so lifting the finger must throw nothing.
  Release({0, 1});
  Wait(5);
  EXPECT_EQ(hero->StateId(), "use_gun_state");
  EXPECT_THAT(FindAll<GrenadeNormal>(), testing::IsEmpty());
}

// Only what hits hard shakes the view: a wound and the missile strike, never a shot or a thrown grenade.
class ShakesTheView : public Hero, public testing::WithParamInterface<std::string> {
 protected:
  bool ShakesWithin(float seconds) {
    bool shaken = false;
    // Runs the whole time even after a shake is seen, so the game always advances by the seconds
    // asked for; 1.5 seconds are 90 frames.
    for (int frame = 0; frame < seconds * 60; ++frame, Step()) shaken |= Camera::Main()->tilt != Vec2();
    return shaken;
  }
};

TEST_P(ShakesTheView, NeitherAShotNorAThrowButAWoundAndTheStrike) {
  Begin({GetParam()}, {"frag", "ice", "fire"});
  Zombie({0, 1});
  Press({0, 1});
  EXPECT_FALSE(ShakesWithin(1.5f)) << "firing";
  Release({0, 1});
  for (const int slot : {0, 1, 2}) {
    DragGrenade(slot, {0, 1});
    Release({0, 1});
  }
  EXPECT_FALSE(ShakesWithin(2)) << "grenades";
  hero->Hurt(1);
  EXPECT_TRUE(ShakesWithin(0.2f)) << "wound";
  // Lets the shake from the wound die down, or it could pass for that of the strike.
  Wait(1);
  MissileSupportController::Instance()->SpawnMissiles();
  EXPECT_TRUE(ShakesWithin(4)) << "strike";
}

INSTANTIATE_TEST_SUITE_P(Guns, ShakesTheView,
                         testing::Values("sniper_rifle", "shotgun", "rocket_launcher", "arc_revolver", "chainsaw",
                                         "minigun", "triple_cannon"),
                         [](const auto& gun) { return gun.param; });

TEST_F(Hero, AStrikeCoversTheFieldAndShieldsHimToItsEnd) {
  Begin({"carbine"}, {"frag"});
  // Spread over the left, middle and right of the field, so a strike on one part alone would fail.
  const std::array zombies{Zombie({-7, 3}), Zombie({0, -2.5f}), Zombie({5, 0})};
  int ends = 0;
  MissileSupportController::Instance()->SpawnMissiles([&] { ++ends; });
  hero->SwitchGrenade(0, {});
  // He is still shielded after 4 seconds and open to harm at 4.5, so the strike ends in between.
  Wait(4);
  hero->Hurt(10);
  EXPECT_EQ(hero->Health(), 100);
  Wait(0.5f);
  hero->Hurt(10);
  EXPECT_EQ(hero->Health(), 90);
  for (const auto& zombie : zombies) EXPECT_GT(DamageTo(zombie), 0);

  // This strike is given no callback. The count must stay at 1, so the first one's callback may
  // not be kept and called again.
  MissileSupportController::Instance()->SpawnMissiles();
  Wait(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(Hero, AVisionItemGoesOutWhenSpentAndRecoversWhileOff) {
  Begin({"carbine"});
  const auto vision = StartVision(2);
  while (vision->IsVisionActive()) Step();
  // Asks for light straight after the energy ran out, and a moment later it must still be dark.
  vision->ToggleActiveVisionItem();
  Wait(0.12f);
  EXPECT_FALSE(vision->IsVisionActive());
  Wait(0.4f);
  // Half the energy is back after about half a second. At that pace it would pass 2 during the
  // next wait, so the last check shows that it stops at the maximum.
  EXPECT_FLOAT_EQ(vision->Energy(), 1);
  Wait(2);
  EXPECT_FLOAT_EQ(vision->Energy(), 2);
}

// Begin isn't called here, so there is no hero in the scene.
TEST_F(Hero, AFlashLightWithNoHeroToHoldItIsNeverLit) {
  const auto vision = Spawn<ItemsVisionEnergyManager>(
      "ItemsVisionEnergyManager: {flashLightPrefab: player/flash_light, nightVisionPrefab: player/night_vision}");
  ItemFlashLightInformation infor;
  infor.type = BONUS_ATTRIBUTE_TYPE::FLASH_LIGHT;
  infor.energyMax = 10;
  vision->InitVisionItem(infor);
  vision->ToggleActiveVisionItem();
  Step();
  EXPECT_FALSE(vision->IsVisionActive());
}

TEST_F(Hero, AThrownProjectileHurtsOnLandingUnlessItWasTakenBack) {
  Begin({"carbine"});
  const auto launch = [&](const std::string& yaml) {
    const auto projectile = Spawn<BulletEnemyThrower>(yaml);
    projectile->damage = 10;
    projectile->SetMoveDestination({3, 4});
    projectile->Active();
    return projectile;
  };
  launch("BulletEnemyThrower: {speed: 1.5}");
  launch("BulletEnemyThrowerStraight: {speed: 4}");
  // Switched off before it lands, so it must do no damage.
  launch("BulletEnemyThrower: {speed: 1}")->Object().SetActive(false);
  // One projectile lands between 1.4 and 1.6 seconds and the other by 1.8, each taking 10.
  for (const auto& [seconds, health] : {std::pair{1.4f, 100}, {0.2f, 90}, {0.2f, 80}}) {
    Wait(seconds);
    EXPECT_EQ(hero->Health(), health);
  }
}

TEST_F(Hero, FastReloadingUnlocksOnceAndNeedsTheRubies) {
  const auto item = Spawn<FastReloadingItem>("FastReloadingItem: {cost: {ruby: 1000}}");
  int unlocks = 0;
  item->OnUnlockCompleted = [&](bool) { ++unlocks; };
  item->Unlock();
  EXPECT_EQ(unlocks, 0);
  // Exactly the price, so the second unlock below has nothing left to pay with and must not be
  // reported either.
  MoneySystem::Instance().AddRubys(1000);
  item->Unlock();
  item->Unlock();
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(FastReloadingItem::PersistentDecreasingPercent(), 0.5f);
}

}  // namespace
