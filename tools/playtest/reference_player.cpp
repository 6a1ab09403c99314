/*
 * Plays a level with one simulated finger, one step per frame. Step first looks at the field,
 * which refreshes the threats and queues the worst one in noticed. It then plays the next frame of
 * a planned gesture if there is one. Otherwise it answers whatever interrupts the level, and after
 * that it fights. Fight works from the oldest entry in noticed, which gives the delay in reacting.
 * Taps and drags go into plan, while aiming moves the finger directly, and both reach the game
 * through PutFinger, which turns positions into touch events.
 */
#include "playtest/reference_player.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/bosses/boss_spawner.h"
#include "game/core/money_system.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/enemies/entity.h"
#include "game/level/enemies/zombie_thrower.h"
#include "game/level/flow/game_play_manager.h"
#include "game/level/intro/dialog_controller.h"
#include "game/level/intro/enemy_intro_manager.h"
#include "game/level/intro/intro_controller.h"
#include "game/player/equipment/player_equipment_container.h"
#include "game/player/player_controller.h"
#include "game/player/weapons/base_weapon.h"
#include "game/progression/tutorial/tutorial_manager.h"
#include "game/ui/framework/dialog_menu.h"
#include "game/ui/hud/game_play_menu.h"
#include "game/ui/hud/in_game_item_list.h"
#include "game/ui/hud/in_game_weapon_list.h"

namespace playtest {
namespace {

// Sets the length of noticed, the wait before an interruption is tapped, and how often the aim
// error changes.
constexpr int kReactionFrames = 15;
constexpr int kTapFrames = 5;
constexpr int kThrowFrames = 18;
constexpr int kFramesBetweenSwitches = 120;
constexpr float kMostAimErrorDegrees = 3.5f;
// The share of the way to its goal that the finger slides in a frame.
constexpr float kFingerPace = 0.35f;

// World units from the hero.
constexpr float kFingerDistance = 3.2f;
constexpr float kBarricadeDistance = 2;

// A boss does not head for the barricade, so it ranks with a zombie that is this many seconds away.
constexpr float kBossUrgency = 3.5f;
// Ranks a boss that is not the main one. Lower is more urgent, so it is picked before a main boss
// at 3.5, unless the main boss is already the target: 3.5 less 0.6 for loyalty is 2.9, which still
// beats 3.
constexpr float kAllyUrgency = 3;

// A projectile that will land sooner than this is given up.
constexpr float kLeastSecondsToShootDown = 0.35f;
// A thrower that has stopped to throw counts as this near.
constexpr float kThrowerSeconds = 0.5f;
constexpr float kStandingSpeed = 0.05f;
// How much sooner another threat must be due to draw the fire away.
constexpr float kLoyaltySeconds = 0.6f;

constexpr float kCrowdRadius = 1.7f;
constexpr int kLeastCrowd = 3;
constexpr float kMobSeconds = 3;

std::optional<Vec2> PointOn(Ref<Component> control) {
  return control ? ReachOf(control->Object()).point : std::nullopt;
}

// Infinity lets the range test in SwitchGun pass at any distance for guns that have no limit here.
float ReachOfGun(const BaseWeapon& gun) {
  switch (gun.damageWeaponType) {
    case DamageableWeapon::Chainsaw:
      return 4.2f;
    case DamageableWeapon::Flame_Thrower:
      return 6;
    case DamageableWeapon::Shot_Gun:
      return 7.2f;
    default:
      return INFINITY;
  }
}

}  // namespace

// The seed comes from the driver's options, so the wandering of the aim can be repeated.
ReferencePlayer::ReferencePlayer(Driver& driver) : driver(driver), random(driver.options.seed) {
  driver.stepping.Add(this, &ReferencePlayer::Step);
  driver.launching.Add(this, &ReferencePlayer::Forget);
}

// Drops what belongs to one launch or one touch, including object ids and the frame of the next
// gun switch. The mode and callsSupport are settings and stay.
void ReferencePlayer::Forget() {
  finger.reset();
  plan.clear();
  threats.clear();
  noticed.clear();
  nextSwitchFrame = 0;
}

void ReferencePlayer::Step() {
  // There is one finger, and a script's own touch takes it over.
  if (driver.IsFingerDown()) return Forget();
  const auto level = mode == Mode::Off ? nullptr : FindFirst<GamePlayManager>();
  const auto hero = level ? FindFirst<PlayerController>() : nullptr;
  // Comes before the plan is played, so positions, speeds and the reaction queue stay current
  // while a tap or throw is under way.
  if (hero) Look(hero->Position());

  // A gesture that has begun runs to its end, even if the level ends or a bubble appears
  // meanwhile.
  if (!plan.empty()) {
    PutFinger(plan.front());
    return plan.pop_front();
  }
  if (!hero || level->HasEnded()) return PutFinger({});
  if (const auto button = Interruption()) {
    // Replaces the plan with 15 frames of no touch, and Tap appends its own 16, so the answer
    // takes 31 frames. The first of them lifts a finger that was firing.
    plan.assign(kReactionFrames, std::nullopt);
    return Tap(*button);
  }
  // Watch mode gets this far as well, so it answers interruptions but lifts the finger instead of
  // firing.
  if (mode != Mode::Fight || !level->IsPlaying() || Time::Scale() == 0) return PutFinger({});
  Fight(*hero);
}

std::optional<Vec2> ReferencePlayer::HintButton() {
  const auto hints = TutorialManager::Instance();
  if (!hints) return {};
  for (const auto& button : hints->Object().GetComponentsInChildren<Button>()) {
    if (const auto point = PointOn(button)) return point;
  }
  return {};
}

// The first case that applies decides, even when its button cannot be touched yet. The result is
// then empty and the later cases are not tried.
std::optional<Vec2> ReferencePlayer::Interruption() const {
  if (const auto bubble = FindFirst<DialogScript>()) return PointOn(bubble->button);
  if (FindFirst<EnemyIntroBehaviour>()) return PointOn(EnemyIntroManager::Instance()->closeBtn);
  const auto hud = GamePlayMenu::Instance();
  // The hint at the missile button leads to an offer of a strike for rubies.
  if (const auto offer = DialogMenu::Instance(); offer && offer->txtTitle->text == "CALL SUPPORT!") {
    return PointOn(callsSupport ? offer->btnOK : offer->btnClose);
  }
  if (const auto point = HintButton()) return point;
  const bool isStrikeFree = hud && IntroController::IsInScene() && !hud->buttonUseMissile->onClick.IsEmpty();
  return isStrikeFree ? PointOn(hud->buttonUseMissile) : std::nullopt;
}

void ReferencePlayer::Look(Vec2 hero) {
  const auto camera = Camera::Main();
  const Rect view = Rect::Around(camera->Position(), camera->ViewSize());
  // The old map is kept for this call to work out speeds. An object that drops out of view for a
  // frame loses its history and starts again at zero speed.
  const std::map<int, Threat> before = std::exchange(threats, {});
  const auto see = [&](SceneObject& object) -> Threat* {
    const auto collider = object.GetComponentInChildren<Collider>();
    if (!collider || !collider->IsRunning() || !view.Contains(collider->Bounds().Center())) return nullptr;
    Threat& threat = threats[object.Id()] = {object, collider->Bounds().Center()};
    threat.layer = collider->Object().GetLayer();
    if (const auto last = before.find(object.Id()); last != before.end()) {
      // Moves a fifth of the way to the newly measured speed, which evens out jitter. An object
      // first seen at zero and moving at a steady 5 reads 1, then 1.8, then 2.44.
      threat.velocity = Lerp(last->second.velocity, (threat.position - last->second.position) / Time::kStep, 0.2f);
    }
    // Later insertions into a std::map do not move its elements, so the caller may fill in the
    // rest through this pointer.
    return &threat;
  };

  for (const auto& enemy : FindAll<BaseEnemy>()) {
    Threat* threat = enemy->IsGone() ? nullptr : see(enemy->Object());
    if (!threat) continue;
    // Distance counts from the barricade, 2 units out from the hero, and speed has a floor of 0.5
    // to avoid dividing by zero. At 8 units, a speed of 100 gives 6 seconds and a speed of 20
    // gives 12.
    const float way = std::max(glm::distance(enemy->Position(), hero) - kBarricadeDistance, 0.f);
    threat->secondsToHero = way / std::max(enemy->speed / 100, 0.5f);
    if (const auto boss = enemy.As<IBoss>()) {
      const bool isThrowing = enemy.As<ZombieThrower>() && glm::length(threat->velocity) < kStandingSpeed;
      if (isThrowing) threat->secondsToHero = kThrowerSeconds;
      threat->isBoss = true;
      threat->secondsToHero = boss->IsMainBoss ? kBossUrgency : kAllyUrgency;
    }
  }
  for (const auto& projectile : FindAll<BaseEntity>()) {
    Threat* threat = projectile->IsCanTakeDamage ? see(projectile->Object()) : nullptr;
    if (!threat) continue;
    const float seconds = glm::distance(threat->position, hero) / std::max(glm::length(threat->velocity), 0.5f);
    // Infinity keeps it from being picked as the worst threat, since the comparison below is
    // strict.
    threat->secondsToHero = seconds < kLeastSecondsToShootDown ? INFINITY : seconds;
    threat->isProjectile = true;
  }

  Threat worst{.secondsToHero = INFINITY};
  for (auto [id, threat] : threats) {
    // Works on a copy, so the stored time stays true. A target due in 3 seconds counts as 2.4 and
    // holds the fire against a rival due in 2.6.
    if (!noticed.empty() && threat.object == noticed.back().object) threat.secondsToHero -= kLoyaltySeconds;
    if (threat.secondsToHero < worst.secondsToHero) worst = threat;
  }
  // Goes in even when nothing was found, as an entry with infinite time, so that an empty field is
  // also noticed late. With 15 entries, the front is 14 frames older than the back.
  noticed.push_back(worst);
  if (noticed.size() > kReactionFrames) noticed.pop_front();
}

// Needs Look to have run in the same step, so that noticed is not empty. One action is taken a
// frame: a strike comes first, then a gun switch, then a grenade, and aiming is what remains.
void ReferencePlayer::Fight(const PlayerController& hero) {
  const Threat& remembered = noticed.front();
  if (std::isinf(remembered.secondsToHero)) return PutFinger({});
  // It follows a target that it has found, and goes on firing at one that is gone until it has seen as much.
  const auto live = remembered.object ? threats.find(remembered.object->Id()) : threats.end();
  const Threat& target = live == threats.end() ? remembered : live->second;
  if (CallSupport(hero)) return;
  if (!SwitchGun(hero, target) && !ThrowGrenade()) Aim(hero, target);
}

bool ReferencePlayer::SwitchGun(const PlayerController& hero, const Threat& target) {
  if (!hero.activeGun || Time::Frame() < nextSwitchFrame) return false;
  const float range = glm::distance(target.position, hero.Position());
  // The types are in the order of their prices, and a dearer gun is a better one, if it can hurt the target at all:
  // saw blades fly through what is thrown.
  const auto worth = [&](const BaseWeapon& gun) {
    const bool canHurt = gun.layerMaskCollider.Contains(target.layer);
    // Zero means useless for this shot: empty, harmless to the target's layer or too short in
    // reach. Another gun must be worth strictly more than the active one, so a tie causes no
    // switch.
    return gun.CurrentAmmo() > 0 && canHurt && range <= ReachOfGun(gun) ? static_cast<int>(gun.type) : 0;
  };
  const auto& guns = PlayerEquipmentContainer::Instance()->activeGuns;
  const auto slots = FindAll<InGameWeaponSlot>();
  std::optional<Vec2> bestSlot;
  int best = worth(*hero.activeGun);
  // Slot i is taken to show gun i, and the shorter of the two lists sets the limit.
  for (std::size_t i = 0; i < std::min(guns.size(), slots.size()); ++i) {
    if (!guns[i] || worth(*guns[i]->GetComponent<BaseWeapon>()) <= best) continue;
    best = worth(*guns[i]->GetComponent<BaseWeapon>());
    bestSlot = PointOn(slots[i]);
  }
  if (!bestSlot) return false;
  Tap(*bestSlot);
  // Holds off the next switch for 120 frames, counted from when the tap is planned.
  nextSwitchFrame = Time::Frame() + kFramesBetweenSwitches;
  return true;
}

bool ReferencePlayer::ThrowGrenade() {
  const auto slots = FindAll<InGameItemSlot>();
  const auto charged = std::ranges::find_if(slots, [](const auto& slot) { return slot->IsEnable(); });
  if (charged == slots.end()) return false;

  std::optional<Vec2> thickest;
  // A crowd must beat this, so it takes at least 3. The one in the middle counts itself, and a
  // boss counts as 3, so a boss alone is worth a grenade. Projectiles neither count nor serve as
  // the middle.
  int most = kLeastCrowd - 1;
  for (const auto& [id, middle] : threats) {
    int crowd = 0;
    for (const auto& [otherId, other] : threats) {
      if (other.isProjectile || glm::distance(other.position, middle.position) > kCrowdRadius) continue;
      crowd += other.isBoss ? kLeastCrowd : 1;
    }
    if (middle.isProjectile || crowd <= most) continue;
    most = crowd;
    // Aims where the middle will be in one second at its present speed.
    thickest = middle.position + middle.velocity;
  }
  const auto slot = thickest ? PointOn(*charged) : std::nullopt;
  if (slot) Drag(*slot, Camera::Main()->WorldToScreen(*thickest), kThrowFrames);
  return slot.has_value();
}

// Plans just the tap on the missile button. If the offer then opens, Interruption accepts it,
// because callsSupport is set.
bool ReferencePlayer::CallSupport(const PlayerController& hero) {
  const auto hud = GamePlayMenu::Instance();
  if (!callsSupport || hero.Health() >= hero.maxHealth) return false;
  if (MoneySystem::Instance().GetCurrentRubys() < hud->rubyCostUseMissileSupport) return false;
  // Bosses rank at 3 or 3.5 seconds, so they do not add to the mob, but projectiles can.
  const auto isNear = [](const Threat& threat) { return threat.secondsToHero < kMobSeconds; };
  if (std::ranges::count_if(threats | std::views::values, isNear) < kLeastCrowd) return false;
  const auto button = PointOn(hud->buttonUseMissile);
  if (button) Tap(*button);
  return button.has_value();
}

void ReferencePlayer::Aim(const PlayerController& hero, const Threat& target) {
  // The difference of two random values favours small errors. It holds between draws, so the aim
  // drifts rather than shakes.
  if (Time::Frame() % kReactionFrames == 0) aimErrorDegrees = (random.Value() - random.Value()) * kMostAimErrorDegrees;
  const Vec2 pivot = hero.pivot->Position();
  const float bulletSpeed = hero.activeGun ? hero.activeGun->speedBullet : 0;
  // Leads the target by the bullet's flight to its present position: at distance 6 and bullet
  // speed 12 that is 0.5 seconds, so a target moving at 2 is led by 1 unit. Without a bullet speed
  // there is no lead.
  const float flight = bulletSpeed > 0 ? glm::distance(target.position, pivot) / bulletSpeed : 0;
  const Vec2 direction = Rotated(Normalized(target.position + target.velocity * flight - pivot), aimErrorDegrees);
  const Vec2 goal = Camera::Main()->WorldToScreen(pivot + direction * kFingerDistance);
  const auto under = Ui::TopHitAt(goal);
  // Lifts the finger rather than press a button that lies where it would aim.
  if (under && under->GetComponentInParent<Button>()) return PutFinger({});
  PutFinger(finger ? Lerp(*finger, goal, kFingerPace) : goal);
}

// The untouched frames at both ends separate this gesture from its neighbours. A tap has no slide
// and takes 5 + 1 + 5 + 5 = 16 frames; a grenade throw takes 34.
void ReferencePlayer::Drag(Vec2 from, Vec2 to, int slideFrames) {
  plan.insert(plan.end(), kTapFrames, std::nullopt);
  plan.emplace_back(from);
  for (int frame = 1; frame <= slideFrames; ++frame)
    plan.emplace_back(Lerp(from, to, float(frame) / float(slideFrames)));
  plan.insert(plan.end(), kTapFrames, to);
  plan.insert(plan.end(), kTapFrames, std::nullopt);
}

void ReferencePlayer::PutFinger(std::optional<Vec2> point) {
  if (point == finger) return;
  // The early return rules out both being empty, so a lift has a last position to report.
  const auto phase = !point ? Touch::Phase::Up : finger ? Touch::Phase::Move : Touch::Phase::Down;
  Input::Queue({phase, 0, point ? *point : *finger});
  finger = point;
}

}  // namespace playtest
