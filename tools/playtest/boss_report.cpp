/*
 * Samples a boss fight once a frame and turns the samples into a short text. Each look compares
 * the present with what the last one stored (the boss's state, the hero's health, the things in
 * flight), so events are told from differences, and a skipped frame can lose them. Thrown things
 * are followed even before a boss is there, but the summary stays empty unless one came.
 */
#include "playtest/boss_report.h"

#include <fmt/format.h>

#include "game/bosses/abstract_boss.h"
#include "game/bosses/boss_phase.h"
#include "game/level/enemies/entity.h"
#include "game/player/player_controller.h"

namespace playtest {
namespace {

// What ends its flight below this height has reached the barricade.
constexpr float kBarricadeTop = -1.5f;

std::string LastSkill(const AbstractBoss& boss) {
  const auto table = boss.GetComponent<BossPhase>();
  const ValueView skill = table ? table->Type().fields.View(table.Get(), "lastSkill") : ValueView{};
  return skill ? skill.type->Text(skill.value) : std::string();
}

}  // namespace

void BossReport::Look() {
  if (!boss) {
    for (const auto& one : FindAll<AbstractBoss>()) {
      if (!one->IsMainBoss) continue;
      boss = one;
      cameAt = Time::Now();
    }
  }
  if (boss) LookAtBoss(*boss);
  const auto hero = FindFirst<PlayerController>();
  if (hero && boss) LookAtHero(*hero);
  LookAtThrown();
}

void BossReport::LookAtBoss(const AbstractBoss& one) {
  // A dead boss is not sampled, so the length of the fight ends at his last living frame.
  if (one.IsGone() || one.health <= 0) return;
  lastSeenAt = Time::Now();
  lowestBossShare = std::min(lowestBossShare, std::max(one.health, 0.f) / one.maxHealth);
  if (one.IsFreezing()) secondsFrozen += Time::kStep;
  const std::string& state = one.StateId();
  // A state counts once however many frames it lasts, since only a change gets past here.
  if (state == lastState) return;
  if (state == "stateStun") ++stuns;
  if (state == "stateAttack") ++attacks[LastSkill(one)];
  lastState = state;
}

void BossReport::LookAtHero(const PlayerController& hero) {
  lowestHealth = std::min(lowestHealth, hero.Health());
  lowestShield = std::min(lowestShield, hero.Shield());
  maxHealth = hero.maxHealth;
  maxShield = hero.MaxShield();
}

void BossReport::LookAtThrown() {
  const auto hero = FindFirst<PlayerController>();
  const float heroLeft = hero ? hero->Health() + hero->Shield() : 0;
  // Health and shield are summed, so a blow that the shield takes counts too. The first look
  // compares with zero and finds no hurt.
  const bool isHeroHurt = heroLeft < heroBefore;
  heroBefore = heroLeft;

  std::map<int, Flight> now;
  for (const auto& one : FindAll<DamageableEntity>()) {
    const auto before = flying.find(one->Object().Id());
    if (before == flying.end()) ++thrown[one->Object().name].launched;
    now[one->Object().Id()] = {one, one->Object().name, one->Position(), one->Health() / one->maxHealth};
  }
  // What was in flight at the last look and is not now has ended, and its stored place and health
  // must tell how.
  for (const auto& [id, flight] : flying) {
    if (now.contains(id)) continue;
    Thrown& count = thrown[flight.kind];
    if (flight.one && flight.one->Health() <= 0) {
      ++count.shotDown;
      continue;
    }
    // A thing last seen with 0.75 of its health adds 0.25.
    count.shareShotOff += 1 - flight.share;
    if (isHeroHurt && flight.position.y < kBarricadeTop) ++count.hit;
  }
  flying = std::move(now);
}

std::string BossReport::Summary() const {
  if (cameAt == 0) return {};
  const double seconds = lastSeenAt - cameAt;
  std::string text = fmt::format(
      "  boss for {:.0f} s, down to {:.0f}%, {} stuns, {:.0f} s frozen; hero down to {:.0f} of {:.0f} health and "
      "{:.0f} of {:.0f} shield\n",
      seconds, 100 * lowestBossShare, stuns, secondsFrozen, lowestHealth, maxHealth, lowestShield, maxShield);
  for (const auto& [skill, count] : attacks) {
    text += fmt::format("  {:<34} {:>3}  {:.1f} a minute\n", skill, count, count / seconds * 60);
  }
  for (const auto& [kind, count] : thrown) {
    // Of 10 launched and 4 shot down, 6 remain; if their lost shares add up to 1.5, the line says
    // 25%. Those still in flight are among the 6.
    const int whole = count.launched - count.shotDown;
    text +=
        fmt::format("  {:<34} {:>3} thrown, {:>3} shot down, {:>3} hit; the rest lost {:.0f}% of their health\n", kind,
                    count.launched, count.shotDown, count.hit, whole > 0 ? 100 * count.shareShotOff / whole : 0.f);
  }
  return text;
}

}  // namespace playtest
