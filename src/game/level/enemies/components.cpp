/*
 * Hands the component types of enemies, their waves, movement, ice, drawing order, effects and
 * projectiles to RegisterComponents, all from a single function.
 */
#include "game/level/enemies/draw_order.h"
#include "game/level/enemies/effects.h"
#include "game/level/enemies/freeze.h"
#include "game/level/enemies/projectiles.h"
#include "game/level/enemies/zombie_guard.h"
#include "game/level/enemies/zombie_healer.h"
#include "game/level/enemies/zombie_tank.h"
#include "game/level/enemies/zombie_thrower.h"
#include "game/level/waves/paths.h"
#include "game/level/waves/wave_root.h"
#include "game/level/waves/zombie_wave.h"

void RegisterEnemyComponents() {
  RegisterComponents<WaveRoot, ZombieWave, ZombieMultiSkins, PathDestinations, AlignZombies, PathSpawn>();
  RegisterComponents<ZombieNormal, ZombieFly, ZombieBomber, ZombieIronMan, ZombieDracula, ZombieGuard, ZombieHealer,
                     ZombieTank, ZombieThrower>();
  // WaypointsEnemyMover stands here without its base: AbstractEnemyMover has pure virtual
  // functions, so no object can be made of it.
  RegisterComponents<WaypointsEnemyMover, FreezeIce, FreezeEnemyComponent, SpriteHealthBar>();
  RegisterComponents<SortingLayerEnemyFixer, SkeletonSortingLayerEnemyFixer, MapSortingLayerStaticForEnemy>();
  RegisterComponents<EffectExpZombieDie, EffectExpZombieBossDie, EffectHealArea>();
  // BaseEntity is both the base of the damageable projectiles and a concrete type, so it can be
  // registered in its own right.
  RegisterComponents<BaseEntity, ProjectileCurveDamageToPlayer, ProjectileStraightDamageToPlayer,
                     ProjectileStraightToTarget, ProjectileMissileFlyToTarget, ProjectileMoveByDirection,
                     ProjectileFreeFallToPlayer>();
}
