/*
 * Gives tests a hero with chosen guns and grenades, zombies to hit and a simulated finger. Begin
 * has to come first, since it sets the hero on whom Gun() and the firing helpers depend. Touches
 * are given in world positions and pass through the input queue, so the game handles them as it
 * does a player's.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/level/enemies/base_enemy.h"
#include "game/player/equipment/player_equipment_container.h"
#include "game/player/player_controller.h"
#include "game/player/weapons/base_weapon.h"
#include "support/app_test.h"

// The real hero and HUD on an empty field, with no waves and no level flow.
class HeroTest : public AppTest {
 protected:
  // DamageTo measures from this figure, so it must match the health a zombie starts with.
  static constexpr float kZombieHealth = 100'000;

  // Guns and grenades by their template's last name.
  void Begin(const std::vector<std::string>& guns, const std::vector<std::string>& grenades = {},
             const std::string& controlMode = "MODE1") {
    Spawn("{extends: core/managers}");
    Spawn("{Finder: , Camera: }");
    Spawn("{extends: level/field}");
    Spawn("{extends: hud/menu_manager}");
    hero = Spawn<PlayerController>("{extends: player/hero, PlayerController: {controlMode: " + controlMode + "}}");

    const auto loadout = PlayerEquipmentContainer::Instance();
    for (const std::string& name : guns) {
      loadout->activeGuns.push_back(Instantiate(Template::Named("guns/" + name), {.parent = hero->pivot}));
    }
    for (const std::string& name : grenades) {
      loadout->activeItems.push_back(loadout->Add(Template::Named("grenades/" + name)));
    }
    // Grenades begin a level uncharged.
    Wait(grenades.empty() ? 1 : 9);
    // Comes last, when the guns and grenades are already in the loadout.
    hero->HandleOnLoadedGame();
  }

  // A common zombie that stands still and is too tough to die.
  Ref<BaseEnemy> Zombie(Vec2 feet) {
    const auto zombie = Spawn<BaseEnemy>(
        fmt::format("{{extends: enemies/normal_a, position: [{}, {}], ZombieNormal: {{maxHealth: {}}}}}", feet.x,
                    feet.y, kZombieHealth));
    Step();
    return zombie;
  }
  static float DamageTo(Ref<BaseEnemy> zombie) { return kZombieHealth - zombie->health; }

  void Finger(Touch::Phase phase, Vec2 world) {
    Input::Queue({phase, 0, Camera::Main()->WorldToScreen(world)});
    Step(2);
  }
  void Press(Vec2 world) { Finger(Touch::Phase::Down, world); }
  void Release(Vec2 world = {}) { Finger(Touch::Phase::Up, world); }
  void FireOnce(Vec2 world) {
    const int before = Gun().currentAmmo;
    Press(world);
    // Holds the finger down until a round is spent. The limit of 120 frames keeps a gun that can't
    // fire from hanging the test.
    for (int frame = 0; frame < 120 && Gun().currentAmmo == before; ++frame) Step();
    Release(world);
  }

  // Looks up the gun in hand on each call, so after a switch it gives the new one; a reference
  // kept from before still means the old gun.
  BaseWeapon& Gun() const { return *hero->activeGun; }

  Ref<PlayerController> hero;
};
