/*
 * Turns physics hits into effects on enemies. The two collider queries gather hits, and the
 * functions that take them look up the component each one needs among the hit object and its
 * parents, then pass on damage, knock-back, slowing, freezing or healing; hits without that
 * component are skipped. Beside these stand small helpers for particles, sprites and JSON text.
 */
#include "game/level/enemies/common_helper.h"

#include "engine/content/content_files.h"
#include "engine/render/particle_system.h"
#include "game/core/effects/particle_effects.h"
#include "game/core/finder.h"
#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/base_enemy.h"
#include "game/player/player_controller.h"

Ref<PlayerController> ScenePlayer() {
  const auto finder = Finder::Instance();
  return finder ? finder->playerController() : nullptr;
}

namespace CommonHelper {
namespace {

constexpr float kSlowDownSeconds = 0.5f;

// Empty, too, when an earlier hit of the same blast has destroyed the object.
template <class T>
Ref<T> OwnerOf(const Hit& hit) {
  return hit.object ? hit.object->GetComponentInParent<T>() : Ref<T>();
}

}  // namespace

Hits GetHitsCircleCollider(const CircleCollider& collider, LayerMask mask) {
  const Rect bounds = collider.Bounds();
  // The radius is half the width of the bounds: a collider 4 units wide searches 2 units around
  // its centre.
  return Physics::OverlapCircle(bounds.Center(), bounds.Extents().x, mask);
}

Hits GetHitsBoxCollider(const BoxCollider& collider, const SceneObject& owner, LayerMask mask) {
  // The size does not come from the bounds, which for a turned box are larger than the box itself.
  return Physics::OverlapBox(collider.Bounds().Center(), GetBoxColliderSizeWithScale(collider, owner), owner.Rotation(),
                             mask);
}

Vec2 GetBoxColliderSizeWithScale(const BoxCollider& collider, const SceneObject& object) {
  // The absolute value keeps a mirrored object's size positive: a size of 2 by 1 at scale -1.5 by
  // 2 gives 3 by 2. Only the object's local scale counts, not that of its parents.
  return collider.Size() * glm::abs(object.LocalScale());
}

void DoDamageRaycastHits(const Hits& hits, float damage, const DamageExtraInfomation& infomation) {
  // Hits are not merged by owner, so one that is listed twice takes the damage twice.
  for (const Hit& hit : hits) DoDamageRaycastHit(hit, damage, infomation);
}

void DoDamageRaycastHit(const Hit& hit, float damage, const DamageExtraInfomation& infomation) {
  if (const auto victim = OwnerOf<IDamagable>(hit)) Guarded("a hit", [&] { victim->TakeDamage(damage, infomation); });
}

void DoKnockBackRaycastHits(const Hits& hits, float force, std::optional<Vec2> start) {
  for (const Hit& hit : hits) DoKnockBackRaycastHit(hit, force, start);
}

void DoKnockBackRaycastHit(const Hit& hit, float force, std::optional<Vec2> start) {
  const auto enemy = OwnerOf<BaseEnemy>(hit);
  if (!enemy) return;
  // With no start given, the push goes away from the player, and with no player either there is
  // none. The direction keeps its length: from (2, 1) to an enemy at (5, 1) it is (3, 0).
  if (const auto player = start ? nullptr : ScenePlayer()) start = player->Position();
  if (start) enemy->DoKnockBack(enemy->Position() - *start, force);
}

void SlowDownEnemys(const Hits& hits, float percent) {
  for (const Hit& hit : hits) {
    if (const auto mover = OwnerOf<AbstractEnemyMover>(hit)) mover->SlowDown(percent, kSlowDownSeconds);
  }
}

void FreezeEnemys(const Hits& hits, float duration) {
  for (const Hit& hit : hits) {
    if (const auto enemy = OwnerOf<BaseEnemy>(hit)) enemy->Freeze(duration);
  }
}

void HealEnemys(const Hits& hits, float amount) {
  for (const Hit& hit : hits) {
    if (const auto enemy = OwnerOf<BaseEnemy>(hit)) enemy->TakeHeal(amount);
  }
}

void CreateEffectHeal(const Hits& hits, const Template& effect) {
  for (const Hit& hit : hits) {
    const auto enemy = OwnerOf<BaseEnemy>(hit);
    if (!enemy) continue;
    const Rect bounds = hit.collider->Bounds();
    // The middle of the collider's top edge: bounds from x 2 to 4 with their top at 3 give (3, 3).
    enemy->CreateEffectHeal(effect, {bounds.Center().x, bounds.max.y});
  }
}

void SpawnAutoHideParticle(const Template& effect, Vec2 position, float duration, float radius) {
  const auto particles = SpawnerManager::Instance()->Instantiate(effect, position)->GetComponent<ParticleExtension>();
  if (!particles) return Log::Error("Particle extension is null");
  // Held inactive while its values are set, so that it starts with all of them in place.
  particles->SetActiveParticle(false);
  // Each particle lives half the effect's duration, so 1.5 seconds in an effect of 3.
  particles->SetParticleStartLifeTime(duration / 2);
  particles->SetParticleDuration(duration);
  particles->SetParticleShapeRadius(radius);
  particles->StartAutoHide();
  particles->SetActiveParticle(true);
}

void SetParticleEmissionRate(ParticleSystem& particles, float rate) { particles.rate = rate; }

void SetSpriteAlpha(Renderer& sprite, float alpha) { sprite.color.a = alpha; }

std::optional<std::string> GetJsonTextFromResourcesFolder(std::string path) {
  constexpr std::string_view kEnding = ".json";
  // Removes every occurrence before one is appended, so "a", "a.json" and "a.json.json" all read
  // "a.json". An occurrence inside the path goes as well: "a.json/b" becomes "a/b.json".
  for (auto at = path.find(kEnding); at != path.npos; at = path.find(kEnding, at)) path.erase(at, kEnding.size());
  return Content::ReadText(path.append(kEnding));
}

}  // namespace CommonHelper
