/*
 * Pins down when component hooks, routines, delayed calls, signals and scene changes take effect
 * within a frame. Witness components write their hooks into a shared story, which the tests
 * compare with the expected order. Started spawns a witness, steps past its first hooks and clears
 * the story, so that only later events remain. Step advances by frames, Wait by seconds.
 */
#include "engine/content/content_files.h"
#include "engine/scene/scenes.h"
#include "support/app_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Outlives a single test, so a test has to clear it, directly or through Started, before it
// compares.
std::vector<std::string> story;

// Tells of its hooks, and lets a test act inside them.
class Witness : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("other", other);
    fields.Method("Ring", &Witness::Ring);
  }
  void Ring() { Tell("ring"); }

  Ref<Witness> other;
  std::function<void()> onUpdate;

 private:
  void Tell(const std::string& hook) {
    story.push_back(Object().name + " " + hook + (Scenes::IsUnloading() ? " (unloading)" : ""));
  }
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnStart() override { Tell("start"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

// Takes its strings by value, because a coroutine keeps its own copies of such parameters;
// references could dangle while it is suspended.
Routine Say(std::string first, Wait wait, std::string second) {
  story.push_back(first);
  co_await wait;
  story.push_back(second);
}

class LifeCycle : public AppTest {
 protected:
  LifeCycle() { RegisterComponents<Witness>(); }

  Ref<Witness> Started(const std::string& name = "a") {
    const auto witness = Spawn<Witness>("{name: " + name + ", Witness: }");
    Step();
    story.clear();
    return witness;
  }
};

TEST_F(LifeCycle, HooksWaitForActivationAndDestructionForTheEndOfTheFrame) {
  story.clear();
  const auto object = Spawn("{name: a, active: false, Witness: }");
  Step();
  EXPECT_THAT(story, ElementsAre());
  object->SetActive(true);
  EXPECT_THAT(story, ElementsAre("a create", "a enable"));
  object->Destroy();
  EXPECT_TRUE(object);
  Step();
  // The object still gets its start in the very frame that destroys it.
  EXPECT_THAT(story, ElementsAre("a create", "a enable", "a start", "a disable", "a destroy"));
  EXPECT_FALSE(object);
}

TEST_F(LifeCycle, AHandleStaysEmptyWhenItsSlotIsUsedAgain) {
  const auto gone = Started();
  gone->Object().DestroyNow();
  const auto successor = Started();
  EXPECT_FALSE(gone);
  EXPECT_THROW(gone->Ring(), std::logic_error);
  EXPECT_THAT(FindAll<Witness>(), ElementsAre(successor));
}

TEST_F(LifeCycle, AHookMayDestroyItsOwnObjectAndGoOn) {
  const auto witness = Started();
  // Holds the bare pointer, as a handle would be empty after DestroyNow and throw. The component,
  // and the function stored in it, must therefore stay in memory until the hook returns.
  witness->onUpdate = [self = witness.Get()] {
    self->Object().DestroyNow();
    self->Ring();
  };
  // The second frame shows that Update is not called again.
  Step(2);
  EXPECT_THAT(story, ElementsAre("a disable", "a destroy", "a ring"));
}

TEST_F(LifeCycle, AnExceptionEndsOnlyItsOwnCallAndNamesTheObject) {
  const auto faulty = Started("faulty");
  const auto sound = Started("sound");
  // Nothing has set other, so the call through it throws.
  faulty->onUpdate = [&] { faulty->other->Ring(); };
  sound->onUpdate = [&] { sound->Ring(); };
  Step();
  faulty->onUpdate = {};
  EXPECT_THAT(story, ElementsAre("sound ring"));
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("'faulty'")));
}

TEST_F(LifeCycle, ASceneChangesOnceAtTheEndOfTheFrameAndSparesPersistentObjects) {
  Content::Substitute("scenes/Next.yaml", "children: {x: {Witness: }, y: {Witness: }}");
  Content::Substitute("scenes/First.yaml", "children: {old: {Witness: }, kept: {children: {child: {Witness: }}}}");
  app->Launch("First");
  const auto child = FindAll<Witness>().back();
  child->Object().Parent()->KeepAcrossScenes();
  Scenes::Unloaded().Add([](const std::string& name) { story.push_back("unloaded " + name); });
  Scenes::Loaded().Add([](const std::string& name) { story.push_back("loaded " + name); });
  story.clear();

  Scenes::Load("Next");
  Scenes::Load("Next");
  EXPECT_EQ(Scenes::ActiveName(), "First");
  Step(2);
  // The old object goes while IsUnloading holds, the new ones are created before Loaded is sent,
  // and they start after it. The kept child does not appear at all.
  EXPECT_THAT(story, ElementsAre("old disable (unloading)", "old destroy (unloading)", "unloaded First", "x create",
                                 "x enable", "y create", "y enable", "loaded Next", "x start", "y start"));
  EXPECT_TRUE(child);
}

TEST_F(LifeCycle, ARoutineThatStopsAllRunsToItsNextWaitAndLaterOnesSurvive) {
  const auto witness = Started();
  witness->StartRoutine(Say("sibling", Seconds(1), "never"));
  // Takes the handle as a parameter and captures nothing: the lambda is a temporary, and its
  // captures would be gone when the coroutine resumes.
  witness->StartRoutine([](Ref<Witness> self) -> Routine {
    co_await Say("inner", NextFrame(), "inner ends");
    // Ends the sibling at once but this routine only at its next wait. The routine started on the
    // next line is not affected.
    self->StopAllRoutines();
    self->StartRoutine(Say("later", Seconds(1), "later ends"));
    story.push_back("runs on");
    co_await NextFrame();
    story.push_back("never");
  }(witness));
  Wait(2);
  EXPECT_THAT(story, ElementsAre("sibling", "inner", "inner ends", "later", "runs on", "later ends"));
}

TEST_F(LifeCycle, DeactivationEndsRoutinesButNotDelayedCalls) {
  const auto witness = Started();
  witness->StartRoutine(Say("begun", Seconds(1), "never"));
  witness->CallLater("Ring", 1);
  // Ends the begun routine for good, while the delayed call stays. A routine started on the
  // inactive object does not even reach its first line.
  witness->Object().SetActive(false);
  witness->StartRoutine(Say("never", NextFrame(), "never"));
  witness->Object().SetActive(true);
  Wait(2);
  EXPECT_THAT(story, ElementsAre("begun", "a disable", "a enable", "a ring"));
}

TEST_F(LifeCycle, APauseHoldsGameTimeButNotRealTime) {
  const auto witness = Started();
  witness->StartRoutine(Say("game", Seconds(0.5f), "game ends"));
  witness->StartRoutine(Say("real", RealSeconds(0.5f), "real ends"));
  witness->CallLater("Ring", 0.5f);
  Time::SetScale(0);
  Wait(1);
  // Had the pause not held this call, it would have rung by now and be in the story.
  witness->CancelCalls("Ring");
  Time::SetScale(1);
  // Thirty frames make up the half second, so one is still to go.
  Step(29);
  EXPECT_THAT(story, ElementsAre("game", "real", "real ends"));
  Step();
  EXPECT_THAT(story, ElementsAre("game", "real", "real ends", "game ends"));
}

TEST_F(LifeCycle, ASignalWalksASnapshotButSkipsOwnersThatAreGone) {
  const auto removed = Started("removed");
  const auto destroyed = Started("destroyed");
  Signal<> signal;
  signal.Add([&] {
    signal.Clear();
    destroyed->Object().DestroyNow();
    // Drops the disable and destroy entries that DestroyNow has just caused.
    story.clear();
  });
  signal.Add(destroyed.Get(), &Witness::Ring);
  signal.Add(removed.Get(), &Witness::Ring);
  // The first call goes on through its snapshot despite Clear, skips the destroyed owner and rings
  // the removed one. The second call finds no listeners.
  signal();
  signal();
  EXPECT_THAT(story, ElementsAre("removed ring"));
}

TEST_F(LifeCycle, ACopyRefersToItsOwnChildren) {
  const auto original = Spawn<Witness>("{Witness: Inner, children: {Inner: {Witness: }}}");
  const auto copy = Instantiate(original->Object());
  EXPECT_EQ(copy->GetComponent<Witness>()->other, copy->Find("Inner")->GetComponent<Witness>());
  EXPECT_NE(copy->GetComponent<Witness>()->other, original->other);
}

TEST_F(LifeCycle, ANewParentKeepsThePlacementInTheWorld) {
  const auto parent = Spawn("{position: [1, 2], rotation: 90, scale: 2}");
  const auto child = Spawn("{position: [3, 2], rotation: 10}");
  // To keep its look, the child gets a local scale of 0.5 and a local rotation of -80.
  child->SetParent(parent);
  EXPECT_LT(glm::distance(child->Position(), Vec2(3, 2)), 1e-5);
  EXPECT_FLOAT_EQ(child->Rotation(), 10);
  EXPECT_EQ(child->WorldScale(), Vec2(1));
  // Moves along the world's axes, whatever the parent's own rotation and scale.
  parent->Translate({0, 1});
  EXPECT_LT(glm::distance(child->Position(), Vec2(3, 3)), 1e-5);
}

}  // namespace
