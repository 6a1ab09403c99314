/*
 * Takes one wave from inactive through warning, spawning and checking, and back to inactive.
 * Entering each of the three working states starts a routine and leaving it stops all routines, so
 * a switch also cancels whatever is pending. While spawning, each sub-wave has a routine of its
 * own, which starts another for each zombie. CreateZombie fills zombiesList, deaths shrink it, and
 * the checking state waits for it to run empty before calling OnEndWave, which the owner binds
 * before ActiveWave.
 */
#include "game/level/waves/zombie_wave.h"

#include <sstream>

#include "game/core/events.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/waves/paths.h"
#include "game/ui/framework/warning_menu.h"

namespace {

constexpr float kSpawningShareOfCycle = 0.7f;

// Ignores case. The cast to unsigned char is needed because std::tolower is undefined for most
// negative values.
bool IsFinalWave(std::string message) {
  for (char& letter : message) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return message == "final wave";
}

}  // namespace

ZombieCreatingNumber ZombieCreatingNumber::FromContent(const ContentNode& node) {
  if (node.IsMap()) {
    node.AllowKeys({"zombiePrefab", "zombieNumber"});
    return {Template::FromContent(node["zombiePrefab"]), node["zombieNumber"].Int()};
  }
  std::istringstream words(node.Text());
  int number = 0;
  std::string name, more;
  // A third word, a missing name or a negative count fails; 0 passes.
  if (!(words >> number >> name) || words >> more || number < 0)
    node.Fail("expected a number and a zombie, as in '6 dog'");
  return {Template::FromContent(node.WithText("enemies/" + name)), number};
}

void SubWave::Describe(Fields& fields) {
  fields.Required("zombieNumber", zombieNumber);
  fields.Optional("initPaths", initPaths);
  fields.Optional("durationAZombieEveryPath", durationAZombieEveryPath);
  fields.Optional("intervalDelayZombieEveryPath", intervalDelayZombieEveryPath);
  fields.Optional("delayToNextSubwave", delayToNextSubwave);
  fields.Optional("IsIgnoreDelayToNextSubWave", IsIgnoreDelayToNextSubWave);
  fields.Optional("delayNextSubwayWhenIgnore", delayNextSubwayWhenIgnore);
  fields.Optional("every", every);
  fields.Optional("next", next);
}

void SubWave::ExpandShorthand() {
  if (every) {
    // The two times add up to the cycle asked for. With the default of 2, an every of 1 gives 0.7
    // and 0.3; an every of 4 is capped at 2 and leaves a pause of 2.
    durationAZombieEveryPath = std::min(*every * kSpawningShareOfCycle, durationAZombieEveryPath);
    intervalDelayZombieEveryPath = *every - durationAZombieEveryPath;
  }
  if (next) {
    IsIgnoreDelayToNextSubWave = true;
    delayNextSubwayWhenIgnore = *next;
  }
}

// Six zombies on four paths take two cycles; with the default times that is 0.5 + 2 * 2 + 1.5 * 1
// = 6 seconds. The division is done in floats, as whole numbers would lose the part-filled cycle.
float SubWave::intervalSubWave() const {
  if (initPaths.empty() || zombieNumber.zombieNumber <= 0) return 0;
  const float cycles = std::ceil(static_cast<float>(zombieNumber.zombieNumber) / static_cast<float>(initPaths.size()));
  return (IsIgnoreDelayToNextSubWave ? 0 : delayToNextSubwave) + durationAZombieEveryPath * cycles +
         intervalDelayZombieEveryPath * (cycles - 1);
}

void ZombieWave::Describe(Fields& fields) {
  fields.Optional("subWaves", subWaves);
  fields.Optional("warningMessage", warningMessage);
  fields.Optional("intervalWarning", intervalWarning);
  fields.Optional("defaultPaths", defaultPaths);
  fields.Optional("intervalDelayNextWave", intervalDelayNextWave);
  fields.State("zombiesList", zombiesList);
  AbstractFSMBehaviour::Describe(fields);
}

void ZombieWave::OnCreate() {
  EventManager::Instance().AddListener(this, &ZombieWave::On_EnemyDead);
  InitSubwavePaths();
  InitStates();
}

void ZombieWave::InitSubwavePaths() {
  if (defaultPaths.empty()) AutoRefAllPaths();
  for (SubWave& subWave : subWaves) {
    subWave.ExpandShorthand();
    // A copy for each sub-wave, since CreateZombies shuffles its list.
    if (subWave.initPaths.empty()) subWave.initPaths = defaultPaths;
  }
}

void ZombieWave::InitStates() {
  const auto stop = [this] { StopAllRoutines(); };
  RegisterState(spawningState, [this] { StartRoutine(SpawnSubWaves()); }, nullptr, stop);
  RegisterState(checkingState, [this] { StartRoutine(AwaitLastZombie()); }, nullptr, stop);
  RegisterState(inactiveState);
  RegisterState(warningState, [this] { StartRoutine(Warn()); }, nullptr, &ZombieWave::EndWarning);
  SwitchState(inactiveState);
}

void ZombieWave::AutoRefAllPaths() {
  const auto folder = Object().FindNearest("Paths");
  const auto paths = folder ? folder->GetComponentsInChildren<WaypointPath>() : std::vector<Ref<WaypointPath>>();
  if (paths.empty()) return Log::Warning("Not have any paths");
  defaultPaths = paths;
}

int ZombieWave::TotalZombies() const {
  int total = 0;
  for (const SubWave& subWave : subWaves) total += subWave.zombieNumber.zombieNumber;
  return total;
}

float ZombieWave::IntervalWave() const {
  float seconds = 0;
  for (const SubWave& subWave : subWaves) seconds += subWave.TimeToNext();
  return seconds;
}

// The first paths take the remainder: seven zombies on three paths make 3, 2 and 2.
int ZombieWave::GetZombiesCountAtPath(const SubWave& subwave, int pathNumber, int pathIndex) {
  const int zombies = subwave.zombieNumber.zombieNumber;
  return pathNumber > 0 ? zombies / pathNumber + (pathIndex < zombies % pathNumber) : 0;
}

// Works on a copy, so callers can walk it while zombiesList changes under them.
std::vector<Ref<BaseEnemy>> ZombieWave::Zombies() const {
  auto alive = zombiesList;
  std::erase_if(alive, [](const Ref<BaseEnemy>& zombie) { return !zombie || zombie->IsGone(); });
  return alive;
}

void ZombieWave::ActiveWave() {
  zombiesList.clear();
  SwitchState(warningState);
}

void ZombieWave::StopEnemies() {
  for (const auto& zombie : Zombies()) zombie->Stop();
}

void ZombieWave::KillZombies() {
  for (const auto& zombie : Zombies()) zombie->Remove();
  zombiesList.clear();
}

void ZombieWave::On_EnemyDead(const OnEnemyDead& death) { std::erase(zombiesList, death.deadEnemy); }

Routine ZombieWave::Warn() {
  if (!warningMessage.empty()) {
    WarningMenu::Show(warningMessage, IsFinalWave(warningMessage) ? WarningType::Dangerous : WarningType::Normal);
    SoundManager::Instance()->PlaySoundWarning();
    co_await Seconds(intervalWarning);
  }
  SwitchState(spawningState);
}

// Runs on leaving the warning state by any route, so StopWave takes the message down too.
void ZombieWave::EndWarning() {
  StopAllRoutines();
  if (!warningMessage.empty()) WarningMenu::Hide();
}

Routine ZombieWave::SpawnSubWaves() {
  for (std::size_t i = 0; i < subWaves.size(); ++i) {
    // Announced first, so that a listener is never later than its first zombie.
    GlobalEventsTrigger::TriggerEventOnSubwaveChange(static_cast<int>(i), subWaves[i]);
    StartRoutine(CreateZombies(i));
    if (i + 1 < subWaves.size()) co_await Seconds(subWaves[i].TimeToNext());
  }
  // On a replay the flags are still true from the last time until CreateZombies clears them, so a
  // frame passes before the first look.
  do {
    co_await EndOfFrame();
  } while (!std::ranges::all_of(subWaves, &SubWave::IsSpawningFinished));
  SwitchState(checkingState);
}

Routine ZombieWave::CreateZombies(std::size_t subWaveIndex) {
  SubWave& subWave = subWaves[subWaveIndex];
  subWave.IsSpawningFinished = false;
  Random::Shuffle(subWave.initPaths);

  const std::size_t paths = subWave.initPaths.size();
  // Without paths it spawns nothing yet still finishes, so the wave is not held up.
  const int count = paths > 0 ? subWave.zombieNumber.zombieNumber : 0;
  const float cycle = subWave.durationAZombieEveryPath + subWave.intervalDelayZombieEveryPath;
  for (int i = 0; i < count; ++i) {
    StartRoutine(CreateZombie(subWaveIndex, subWave.initPaths[i % paths]));
    // Waits only after a full round of the paths. Five zombies on two paths pause after the second
    // and the fourth; the fifth goes straight on to the wait below.
    if ((i + 1) % paths == 0) co_await Seconds(i + 1 < count ? cycle : subWave.durationAZombieEveryPath);
  }
  // Outlasts the random delay of the last zombies. Once the flag is set the wave may switch to
  // checking, which would cancel any CreateZombie still waiting.
  co_await Seconds(cycle);
  subWave.IsSpawningFinished = true;
}

// Index and path come by value, because the routine sleeps and outlives the caller's loop step.
Routine ZombieWave::CreateZombie(std::size_t subWaveIndex, Ref<WaypointPath> path) {
  const SubWave& subWave = subWaves[subWaveIndex];
  co_await Seconds(Random::Range(0.f, subWave.durationAZombieEveryPath));

  Template look = subWave.zombieNumber.zombiePrefab;
  if (const auto skins = look->GetComponent<ZombieMultiSkins>()) look = skins->GetRandomZombiePrefab();
  const auto zombie = Instantiate(look, {.position = path->Position(), .active = true})->GetComponent<BaseEnemy>();
  // Set before the spawn is announced, so that listeners meet the final numbers.
  zombie->gold = goldPerZombie;
  zombie->MultilpleHealth(zombieMultiHealth);
  zombie->MultilpleDamage(zombieMultiDamage);
  GlobalEventsTrigger::OnZombieSpawnTrigger(zombie);
  ++WasBornZombiesCount;

  std::vector<Vec2> waypoints = path->waypoints;
  if (const auto destinations = path->GetComponent<PathDestinations>()) {
    waypoints = destinations->GetExWaypoints(std::move(waypoints));
  }
  waypoints.insert(waypoints.begin(), path->Position());
  SendAlong(*zombie, std::move(waypoints));
  zombiesList.push_back(zombie);
}

// Refreshing the list from Zombies also drops those that went without a death event.
Routine ZombieWave::AwaitLastZombie() {
  while (!(zombiesList = Zombies()).empty()) co_await Seconds(0.1f);
  co_await Seconds(intervalDelayNextWave);
  // The switch stops this routine, which nevertheless runs on to its end.
  SwitchState(inactiveState);
  // Comes after the switch, because the owner may start this same wave again here, and a later
  // switch to inactive would cancel it.
  OnEndWave();
}
