#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "game/level/enemies/damage.h"

class ParticleSystem;
class PlayerController;
class Renderer;

// The hero, whom every enemy is after. Empty in a scene without him.
Ref<PlayerController> ScenePlayer();

// Turns what a physics query found into effects. Each goes to the nearest suitable owner at or above the object that
// was hit; a hit without one is skipped.
namespace CommonHelper {

using Hits = std::vector<Hit>;

Hits GetHitsCircleCollider(const CircleCollider& collider, LayerMask mask);
Hits GetHitsBoxCollider(const BoxCollider& collider, const SceneObject& owner, LayerMask mask);
// By the object's own scale, not its parents'.
Vec2 GetBoxColliderSizeWithScale(const BoxCollider& collider, const SceneObject& object);

// A receiver that throws is logged, and spares nobody after it.
void DoDamageRaycastHits(const Hits& hits, float damage, const DamageExtraInfomation& infomation);
void DoDamageRaycastHit(const Hit& hit, float damage, const DamageExtraInfomation& infomation);
// Away from `start`, or from the player.
void DoKnockBackRaycastHits(const Hits& hits, float force, std::optional<Vec2> start = {});
void DoKnockBackRaycastHit(const Hit& hit, float force, std::optional<Vec2> start = {});
// To that share of their speed, for half a second.
void SlowDownEnemys(const Hits& hits, float percent);
void FreezeEnemys(const Hits& hits, float duration);
void HealEnemys(const Hits& hits, float amount);
void CreateEffectHeal(const Hits& hits, const Template& effect);

// A pooled ParticleExtension that covers a circle for a while and then gives itself back.
void SpawnAutoHideParticle(const Template& effect, Vec2 position, float duration, float radius);
void SetParticleEmissionRate(ParticleSystem& particles, float rate);
void SetSpriteAlpha(Renderer& sprite, float alpha);

// A JSON file under content/, named with or without its ending. Empty when there is none.
std::optional<std::string> GetJsonTextFromResourcesFolder(std::string path);

}  // namespace CommonHelper
