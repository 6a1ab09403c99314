/*
 * Makes the player's component types known to the engine in one call, grouped as general parts,
 * weapons, bullets and grenades. The includes bring in the definitions of the types that are
 * listed.
 */
#include "game/player/bullets/bullet_enemy_thrower.h"
#include "game/player/bullets/bullet_features.h"
#include "game/player/bullets/bullet_kinds.h"
#include "game/player/bullets/bullet_pulses.h"
#include "game/player/bullets/bullet_saw_blade.h"
#include "game/player/fast_reloading_item.h"
#include "game/player/feedback.h"
#include "game/player/grenades/base_grenade.h"
#include "game/player/grenades/grenade_indicator.h"
#include "game/player/grenades/grenade_movers.h"
#include "game/player/items_vision_energy_manager.h"
#include "game/player/missile_support_controller.h"
#include "game/player/player_barrier.h"
#include "game/player/player_controller.h"
#include "game/player/weapons/held_weapons.h"
#include "game/player/weapons/projectile_guns.h"

void RegisterPlayerComponents() {
  RegisterComponents<PlayerController, PlayerBarrier, BarrierHitEffect, MissileSupportController,
                     ItemsVisionEnergyManager, FastReloadingItem, EffectSound>();
  RegisterComponents<Weapon_Common, Weapon_M4A1, Weapon_AK47, Weapon_Minigun, Weapon_ShootGun, Weapon_Rocket,
                     Weapon_ChainSaw, Weapon_SawBlade, Weapon_FlameThrower, Weapon_AK47Golden, Weapon_Barret_M82A1,
                     Weapon_AnacondaBlood, Weapon_DualMiniUzi, Weapon_TripleSpirit, Muzzle>();
  // BulletFeature and BulletPulse are left out because their pure virtual methods keep them from
  // being created; only their concrete kinds are listed. The features stand beside the bullets as
  // components of their own, since they are attached to the same object as the bullet.
  RegisterComponents<BulletStraight, BulletBazooka, BulletSawBlade, BulletAnacondaBlood, BulletBarretM82A1,
                     BulletCritical, BulletShootGun, BulletChainSaw, BulletFlameThrower, BulletEnemyThrower,
                     BulletEnemyThrowerStraight, BulletFeatureCritical, BulletFeatureHitExplosion,
                     BulletFeatureKnockBack>();
  // The areas of effect are grouped with the grenades, but RangeAffectElectric is also what
  // BulletAnacondaBlood looks for on the area that it spawns.
  RegisterComponents<GrenadeNormal, GrenadeFreeze, GrenadeMolotov, GrenadeMissileSupport, NormalGrenadeMover,
                     MissileSupportMover, GrenadeIndicator, TargetCircle, RangeAffectMolotov, RangeAffectElectric,
                     RangeAffectFreeze>();
}
