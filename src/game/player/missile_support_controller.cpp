/*
 * Runs a strike as one routine that signals its start, sends a missile to every target in each
 * volley, waits, and then signals its end and runs the callback.
 */
#include "game/player/missile_support_controller.h"

#include "game/core/events.h"
#include "game/player/grenades/base_grenade.h"

void MissileSupportController::Describe(Fields& fields) {
  fields.Required("missilePrefab", missilePrefab);
  fields.Required("spawnPosition", spawnPosition);
  fields.Required("toPositions", toPositions);
  fields.Optional("missileRainNumbers", missileRainNumbers);
}

void MissileSupportController::SpawnMissiles() { StartRoutine(Strike()); }

void MissileSupportController::SpawnMissiles(Delegate<> callback) {
  SpawnMissiles();
  // Stored after the start, yet in time: Strike waits at least a second before it uses the
  // callback.
  OnAllMissileSupportExplosioned = std::move(callback);
}

void MissileSupportController::SpawnSupportMissile(Vec2 position, Vec2 toPosition) {
  Instantiate(missilePrefab, {.position = position})->GetComponent<BaseGrenade>()->Active(toPosition);
}

Routine MissileSupportController::Strike() {
  constexpr float kGap = 0.1f;
  GlobalEventsTrigger::OnSupportMissileCall(false);
  SoundManager::Instance()->PlaySoundMissileSupportStart();

  // Shuffles a copy, so toPositions keeps its order. With 3 volleys over 5 points, each point gets
  // 3 missiles in about 1.8 seconds.
  std::vector<Ref<SceneObject>> targets = toPositions;
  for (int volley = 0; volley < missileRainNumbers; ++volley) {
    Random::Shuffle(targets);
    for (const auto& target : targets) {
      if (!spawnPosition.empty()) SpawnSupportMissile(Random::Pick(spawnPosition)->Position(), target->Position());
      co_await Seconds(kGap);
    }
    co_await Seconds(kGap);
  }
  co_await Seconds(1);

  GlobalEventsTrigger::OnSupportMissileCall(true);
  // Cleared before it runs, so a callback that starts another strike can store a new one.
  std::exchange(OnAllMissileSupportExplosioned, nullptr)();
}
