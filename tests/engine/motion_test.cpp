/*
 * Checks what moves over time, namely tweens, animators, skeletons and particles, and what physics
 * queries see of moved objects. Callbacks made by Tell add words to the story, Wait lets time
 * pass, and the tests then compare positions and the order of the words.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "support/app_test.h"

namespace {

using testing::ElementsAre;

class Motion : public AppTest {
 protected:
  Delegate<> Tell(std::string what) {
    return [this, what] { story.push_back(what); };
  }

  std::vector<std::string> story;
};

class Drummer : public Component {
 public:
  // Lets animation events find Beat by name; each event's argument arrives as the drum.
  void Describe(Fields& fields) override { fields.Method("Beat", &Drummer::Beat); }
  void Beat(int drum) { beats.push_back(drum); }

  std::vector<int> beats;
};

TEST(Eases, AllRunFromZeroToOne) {
  for (const Ease ease : EnumMembers<Ease>()) {
    EXPECT_EQ(Eased(ease, 0), 0) << EnumName(ease);
    EXPECT_EQ(Eased(ease, 1), 1) << EnumName(ease);
  }
  // 1 - 0.5 * 0.5 = 0.75, and below, 4 * 0.25 * 0.25 * 0.25 = 0.0625.
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
}

TEST_F(Motion, APathIsWalkedAtAnEvenPaceAndReportsInOrder) {
  const auto walker = Spawn("{}");
  // The path is 4 units long and takes 4 seconds, halved by the time scale, so one second covers 2
  // units. Equal time for each leg would already give x = 3.
  Tween::Path(walker, {{0, 0}, {3, 0}, {3, 1}}, 4)
      .SetTimeScale(2)
      .OnWaypoint([&](int index) { story.push_back(std::to_string(index)); })
      .OnComplete(Tell("complete"))
      .OnKill(Tell("kill"));
  Wait(1);
  EXPECT_NEAR(walker->Position().x, 2, 1e-4);
  Wait(1);
  EXPECT_EQ(walker->Position(), Vec2(3, 1));
  EXPECT_THAT(story, ElementsAre("0", "1", "2", "complete", "kill"));
}

TEST_F(Motion, ATweenNeverCompletesInsideItsCallOrOnceKilledOrOrphaned) {
  const auto doomed = Spawn("{}");
  const auto object = Spawn("{}");
  // Even a tween of no length reports after the call that made it, which is why 'killed' comes
  // before 'instant'.
  Tween::Move(object, {1, 1}, 0).OnComplete(Tell("instant"));
  Tween::Move(doomed, {1, 1}, 1).OnComplete(Tell("never")).OnKill(Tell("never"));
  Tween::Scale(object, {2, 2}, 1).OnComplete(Tell("never")).OnKill(Tell("killed")).Kill();
  doomed->Destroy();
  Wait(2);
  EXPECT_THAT(story, ElementsAre("killed", "instant"));
  EXPECT_EQ(object->LocalScale(), Vec2(1));
}

TEST_F(Motion, EachPartOfASequenceStartsFromWhereTheLastEnded) {
  const auto object = Spawn("{}");
  Tween::Sequence(object)
      .Append(Tween::Move(object, {2, 0}, 1))
      .AppendCall(Tell("turn"))
      .AppendWait(1)
      .Append(Tween::Move(object, {2, 2}, 1).SetEase(Ease::Linear))
      .OnComplete(Tell("end"));
  Wait(2.5f);
  // Halfway through the last move, from (2, 0) to (2, 2). Had it started from the object's place
  // at creation, x would be 1.
  EXPECT_LT(glm::distance(object->Position(), Vec2(2, 1)), 1e-3);
  Wait(0.5f);
  EXPECT_THAT(story, ElementsAre("turn", "end"));
}

TEST_F(Motion, AnAnimatorFollowsItsTransitionsCallsItsEventsAndLeavesThingsAtRest) {
  RegisterComponents<Drummer>();
  const auto animator = Spawn<Animator>(R"(
    Drummer:
    children: {Arm: {position: [1, 0]}}
    Animator:
      clips:
        default: idle
        clips:
          idle: {length: 1, loop: true}
          raise: {length: 0.5, next: drum, tracks: {Arm: {y: [0, 2], alpha: 0.5}}}
          drum: {length: 1, loop: true, events: [{time: 0, call: Beat, argument: 1}, {time: 1, call: Beat, argument: 2}]}
        transitions: [{from: any, to: raise, when: go}]
  )");
  const auto arm = animator->Object().Find("Arm");
  animator->SetTrigger("go");
  Wait(0.25f);
  // Halfway through raise, y is 1; x has no track and keeps its rest value.
  EXPECT_LT(glm::distance(arm->Position(), Vec2(1, 1)), 1e-3);
  Wait(1.75f);
  EXPECT_EQ(animator->State(), "drum");
  // The drum clip begins at 0.5 seconds and turns at 1.5, where the event at its end and the one
  // at its start both fire.
  EXPECT_THAT(animator->GetComponent<Drummer>()->beats, ElementsAre(1, 2, 1));
  // The drum clip has no track for the arm, so position and alpha return to rest.
  EXPECT_EQ(arm->Position(), Vec2(1, 0));
  EXPECT_EQ(arm->tint.a, 1);

  animator->Object().SetActive(false);
  animator->Object().SetActive(true);
  EXPECT_EQ(animator->State(), "idle");
}

TEST_F(Motion, ASkeletonPlaysItsQueueAndAReplacedEntryReportsNothing) {
  const auto skeleton = Spawn<Skeleton>("Skeleton: {unscaled: true, clips: {clips: {a: {length: 1}, b: {length: 1}}}}");
  Time::SetScale(0);
  skeleton->SetAnimation(0, "b", false).onComplete = Tell("never");
  skeleton->SetAnimation(0, "a", false).onComplete = Tell("a ends");
  Skeleton::Entry& queued = skeleton->AddAnimation(0, "b", true);
  queued.onStart = Tell("b starts");
  queued.onComplete = Tell("b turns");
  // The first clip ends after 1 second, and the looping one turns at 2 and 3. Being unscaled, the
  // skeleton ignores the time scale of 0.
  Wait(3.5f);
  EXPECT_THAT(story, ElementsAre("a ends", "b starts", "b turns", "b turns"));
}

TEST_F(Motion, QueriesSeeWhatChangedEarlierInTheFrame) {
  const auto zombie = Spawn("{layer: Zombie, children: {Body: {layer: Zombie, BoxCollider: [1, 2]}}}");
  const auto mask = LayerMask::Named({"Zombie"});
  EXPECT_EQ(Physics::OverlapPoint({0.4f, 0.9f}, mask).size(), 1u);
  zombie->SetPosition({5, 0});
  zombie->SetRotation(90);
  EXPECT_TRUE(Physics::OverlapPoint({}, mask).empty());
  // Turned by 90 degrees, the box spans x 4 to 6 and y -0.5 to 0.5; the circle reaches back to
  // 5.9.
  EXPECT_EQ(Physics::OverlapCircle({6.2f, 0}, 0.3f, mask).size(), 1u);
  // Upright, the query box ends at y = 0.6 and misses. Turned by 45 degrees, its corner reaches
  // down to about 0.43 and hits.
  EXPECT_TRUE(Physics::OverlapBox({5, 1}, {0.8f, 0.8f}, 0, mask).empty());
  EXPECT_EQ(Physics::OverlapBox({5, 1}, {0.8f, 0.8f}, 45, mask).size(), 1u);
  zombie->Find("Body")->SetLayer(Layer::Named("Wall"));
  EXPECT_TRUE(Physics::OverlapPoint({5, 0}, mask).empty());
  zombie->SetActive(false);
  EXPECT_TRUE(Physics::OverlapPoint({5, 0}, LayerMask::All()).empty());
}

TEST_F(Motion, ARayReportsNearestFirstWithOutwardNormals) {
  // Spawned first though farther away, so the order of hits cannot come from the order of
  // creation.
  Spawn("{position: [6, 0], BoxCollider: 2}");
  const auto around = Spawn("{CircleCollider: 1}");
  // Starts inside the circle, which still counts as a hit. The direction need not have length 1.
  const auto hits = Physics::CastRay({}, {2, 0}, 10, LayerMask::All());
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object, around);
  EXPECT_EQ(hits[1].point, Vec2(5, 0));
  EXPECT_EQ(hits[1].normal, Vec2(-1, 0));
  EXPECT_EQ(Physics::OverlapBox({5, 0}, {0.2f, 0.2f}, 0, LayerMask::All()).at(0).normal, Vec2(-1, 0));
}

TEST_F(Motion, ABurstIsBornWhereItsObjectEndsUpAndDiesInTime) {
  const auto system = Spawn<ParticleSystem>("ParticleSystem: {sprites: ui/lights/glow, burst: 5, lifetime: 1}");
  // Moved before any time has passed, so the burst must not be placed during the spawn.
  system->Object().SetPosition({3, 3});
  Wait(0.9f);
  ASSERT_EQ(system->particles.size(), 5u);
  EXPECT_EQ(system->particles[0].position, Vec2(3, 3));
  Wait(0.2f);
  EXPECT_FALSE(system->IsAlive());
}

}  // namespace
