/*
 * Plays a level's waves one at a time; each reports its end through a delegate that starts the
 * next. Creation gathers the waves, counts their zombies and hands every wave its gold and
 * multipliers. Two lists are kept: waves holds the authored order, zombieWaves the order of play,
 * and currentWaveIndex points into the second. Without a boss the run completes after the last
 * wave; with one it starts over until the main boss's death event ends it.
 */
#include "game/level/waves/wave_root.h"

#include "game/bosses/boss_spawner.h"
#include "game/core/events.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/waves/zombie_wave.h"
#include "game/ui/hud/game_play_menu.h"
#include "game/ui/hud/wave_progress_bar.h"

void WaveRoot::Describe(Fields& fields) {
  fields.Optional("waves", waves);
  fields.Optional("totalGoldRange", totalGoldRange);
  fields.Optional("IsUseConstantGold", IsUseConstantGold);
  fields.Optional("dropGoldAmountPerZombie", dropGoldAmountPerZombie);
  fields.Optional("zombieMultiHealth", zombieMultiHealth);
  fields.Optional("zombieMultiDamage", zombieMultiDamage);
  fields.Optional("delayCompletedWhenHasBoss", delayCompletedWhenHasBoss);
  fields.Optional("comboStarRequire", comboStarRequire);
  fields.Optional("environmentType", environmentType);
  fields.Optional("lightColor", lightColor);
  fields.Optional("IsFinalBattle", IsFinalBattle);
  fields.Optional("isIgnoreFirstWaveMessage", isIgnoreFirstWaveMessage);
  fields.State("currentWave", currentWave);
  fields.State("currentWaveIndex", currentWaveIndex);
  fields.State("totalZombies", totalZombies);
  fields.State("wasBornZombieCount", wasBornZombieCount);
  fields.Method("SpawnNextWave", &WaveRoot::SpawnNextWave);
  fields.Method("StopSpawningWave", &WaveRoot::StopSpawningWave);
  fields.Method("DelayLevelCompleted", &WaveRoot::DelayLevelCompleted);
}

// The order matters: the total is summed over zombieWaves, so that list is filled first, and the
// gold share divides by the total.
void WaveRoot::OnCreate() {
  if (waves.empty()) waves = Object().GetComponentsInChildren<ZombieWave>();
  zombieWaves = waves;
  if (isIgnoreFirstWaveMessage && !waves.empty()) waves.front()->warningMessage.clear();
  totalZombies = GetTotalZombieOfAllWaves();

  SetGoldRewardPerZombie(CalculatedGoldPerZombie());
  SetZombieMultiHealth();
  EventManager::Instance().AddListener(this, &WaveRoot::On_EnemyDead);
  EventManager::Instance().AddListener(this, &WaveRoot::OnEnemySpawn);
  if (HasBoss()) ShuffleWaves();
}

// Rounding can make the zombies pay a little more or less than was drawn: 100 gold over 30 zombies
// is 3 each, 90 in all. With no zombies the share is 0.
int WaveRoot::CalculatedGoldPerZombie() const {
  const int gold = RoundToInt(Random::Range(totalGoldRange.x, totalGoldRange.y));
  const int share = totalZombies > 0 ? RoundToInt(static_cast<double>(gold) / totalZombies) : 0;
  const int perZombie = IsUseConstantGold ? dropGoldAmountPerZombie : share;
  Log::Info("TotalZombie: {} - TotalGold: {} - GoldPerZombie: {}", totalZombies, gold, perZombie);
  return perZombie;
}

void WaveRoot::SetGoldRewardPerZombie(int gold) {
  for (const auto& wave : waves) wave->goldPerZombie = gold;
}

void WaveRoot::SetZombieMultiHealth() {
  for (const auto& wave : waves) {
    wave->zombieMultiHealth = zombieMultiHealth;
    wave->zombieMultiDamage = zombieMultiDamage;
  }
}

Routine WaveRoot::SetTheScene() {
  co_await EndOfFrame();
  if (const auto hud = GamePlayMenu::Instance(); hud && !HasBoss()) hud->SetEnabledWaveProgressBar(true);
  if (const auto environment = EnvironmentManager::Instance()) {
    if (environmentType == EnvironmentType::Darkest) environment->LightingCameraColor = lightColor;
    environment->EnableEnvironment(environmentType);
  }
}

bool WaveRoot::HasBoss() const { return static_cast<bool>(Object().GetComponentInChildren<AbstractBossSpawner>()); }

int WaveRoot::GetTotalZombieOfAllWaves() const {
  int total = 0;
  for (const auto& wave : zombieWaves) total += wave->TotalZombies();
  return total;
}

// Can pass 1 on a boss level, where replayed waves add to the count but not to the total: 25
// spawned out of 20 gives 1.25.
float WaveRoot::WaveProgress() const {
  return totalZombies > 0 ? static_cast<float>(wasBornZombieCount) / static_cast<float>(totalZombies) : 0;
}

float WaveRoot::MinIntervalWaves() const {
  float seconds = 0;
  for (const auto& wave : waves) seconds += wave->IntervalWave();
  return seconds;
}

// The design's last wave is its hardest, and is kept away from both ends of the loop.
void WaveRoot::ShuffleWaves() {
  if (waves.empty()) return;
  zombieWaves.assign(waves.begin(), waves.end() - 1);
  Random::Shuffle(zombieWaves);
  // Rounds the middle up: with four waves or five, the hardest lands at index 2. It takes three
  // waves to have one on either side of it; with two it is played second.
  zombieWaves.insert(zombieWaves.begin() + (std::ssize(zombieWaves) + 1) / 2, waves.back());
}

void WaveRoot::SpawnNextWave() {
  if (currentWaveIndex >= std::ssize(zombieWaves)) return Log::Info("This is the wave null");
  currentWave = zombieWaves[currentWaveIndex];
  currentWave->OnEndWave = {this, &WaveRoot::OnEndWave};
  currentWave->ActiveWave();
}

// Without a boss the index stays one past the end, so a later SpawnNextWave only logs.
void WaveRoot::OnEndWave() {
  if (++currentWaveIndex >= std::ssize(zombieWaves)) {
    if (!HasBoss()) return OnCompleted();
    currentWaveIndex = 0;
    ShuffleWaves();
  }
  SpawnNextWave();
}

// Leaving the wave's state cancels its routines, so OnEndWave is not called and the index stays
// put for a restart.
void WaveRoot::StopSpawningWave() {
  if (!currentWave) return;
  currentWave->StopWave();
  currentWave->StopEnemies();
}

void WaveRoot::ForceStopAndKillAllZombies() {
  if (!currentWave) return;
  // Stopped before the kill: a wave still waiting for its last zombie would take the emptied list
  // for its end and start the next one.
  currentWave->StopWave();
  currentWave->KillZombies();
}

void WaveRoot::OnEnemySpawn(const EnemySpawn& spawn) {
  ++wasBornZombieCount;
  if (HasBoss()) return;
  GlobalEventsTrigger::TriggerEventOnWaveChanged(WaveProgress(), MinIntervalWaves());
  GlobalEventsTrigger::TriggerEventOnWaveRootSpawnEnemy(wasBornZombieCount, spawn.enemy);
}

void WaveRoot::On_EnemyDead(const OnEnemyDead& death) {
  const auto boss = death.deadEnemy.As<IBoss>();
  if (!boss || !boss->IsMainBoss) return;
  ForceStopAndKillAllZombies();
  CallLater("DelayLevelCompleted", delayCompletedWhenHasBoss);
}

void WaveRoot::OnRevivedPlayer(float intervalReviveEffect) {
  if (currentWave) StartRoutine(WalkBack(intervalReviveEffect));
}

Routine WaveRoot::WalkBack(float interval) {
  for (const auto& zombie : currentWave->Zombies()) zombie->Reverse(interval);
  co_await Seconds(interval);
  // Takes this wave's spawns off the level's count and zeroes its own: 23 with 8 from this wave
  // goes back to 15, so a replay can count them again.
  wasBornZombieCount -= std::exchange(currentWave->WasBornZombiesCount, 0);
  currentWave->KillZombies();
  if (const auto bar = FindFirst<WaveProgressBar>()) bar->PlayAnim();
}
