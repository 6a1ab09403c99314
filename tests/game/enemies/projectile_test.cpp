/*
 * Launches projectiles at the hero, a wall or a fixed point and checks that a flight ends just
 * once: in one hit, in one reported arrival, or harmlessly if it is shot down, blocked or put
 * away. Make builds a projectile from text with known damage, speed and health, and the test sets
 * it off with StartMoving.
 */
#include "battlefield.h"
#include "game/level/enemies/projectiles.h"

namespace {

class Projectile : public Battlefield {
 protected:
  template <class T = DamageableEntity>
  Ref<T> Make(const std::string& kind, const std::string& fields = "") {
    // The braces are doubled because fmt takes single ones for placeholders. With no extra fields
    // a comma is left before the closing brace, which YAML allows.
    return Spawn<T>(fmt::format(
        "{{position: [0, 1.5], BoxCollider: {{size: 0.2}}, {}: {{damage: 7, speed: 5, maxHealth: 10, {}}}}}", kind,
        fields));
  }
};

TEST_F(Projectile, EveryKindAimedAtThePlayerHurtsOnceUnlessShotDown) {
  Spawn("{layer: Bound, position: [0, -4], BoxCollider: {size: [6, 1]}}");
  for (const auto& [kind, fields] : {std::pair{"ProjectileCurveDamageToPlayer", ""},
                                     {"ProjectileStraightDamageToPlayer", ""},
                                     {"ProjectileMoveByDirection", "layerCheckCollider: Bound"},
                                     {"ProjectileFreeFallToPlayer", "layerCheckCollider: Bound"}}) {
    const float before = HealthLost();
    const auto arrives = Make(kind, fields), shotDown = Make(kind, fields);
    arrives->StartMoving();
    shotDown->StartMoving();
    Wait(0.3f);
    // With a health of 10, a hit of 9 leaves this one flying while 10 destroys the other, so the 7
    // lost below can come from one projectile only.
    arrives->TakeDamage(9, {});
    shotDown->TakeDamage(10, {});
    Wait(3);
    EXPECT_EQ(HealthLost() - before, 7) << kind;
    EXPECT_FALSE(arrives) << kind;
  }
}

TEST_F(Projectile, AWallStopsOneHarmlessly) {
  Spawn("{layer: Wall, BoxCollider: }");
  const auto projectile = Make("ProjectileMoveByDirection", "layerCheckCollider: [Bound, Wall]");
  projectile->StartMoving();
  Wait(0.5f);
  EXPECT_FALSE(projectile);
  EXPECT_EQ(HealthLost(), 0);
}

TEST_F(Projectile, AHitSlowsItAndBeingPutAwayEndsItsFlightAndMendsIt) {
  const auto projectile = Make("ProjectileStraightDamageToPlayer");
  projectile->StartMoving();
  projectile->TakeDamage(4, {});
  Wait(0.5f);
  // At full speed it would cover 5 * 0.5 = 2.5 units. The hit slows it to 0.8 of that, 2 units, so
  // it has come from 1.5 down to -0.5.
  EXPECT_NEAR(projectile->Position().y, 1.5f - 0.8f * 2.5f, 0.05);
  projectile->Object().SetActive(false);
  Wait(2);
  EXPECT_EQ(HealthLost(), 0);
  projectile->Object().SetActive(true);
  EXPECT_EQ(projectile->Health(), 10);
}

TEST_F(Projectile, TheTargetKindsReportTheirArrivalOnce) {
  for (const char* kind : {"ProjectileStraightToTarget", "ProjectileMissileFlyToTarget"}) {
    int arrivals = 0;
    const auto projectile = Make<ProjectileToTarget>(kind);
    projectile->targetPosition = {3, -3};
    projectile->OnFinishMoveToTarget = [&](Ref<DamageableEntity>) { ++arrivals; };
    projectile->StartMoving();
    Wait(6);
    EXPECT_EQ(arrivals, 1) << kind;
    EXPECT_LE(glm::distance(projectile->Position(), Vec2(3, -3)), 1) << kind;
  }
}

}  // namespace
