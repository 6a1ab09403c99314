/*
 * Exercises the event bus, the state machine base and the two kinds of singleton. The bus and
 * state tests record each callback as a character in a string, so one comparison checks both which
 * callbacks ran and in what order. Scene changes use a substituted empty scene, which leaves only
 * what was explicitly kept.
 */
#include "engine/content/content_files.h"
#include "engine/scene/scenes.h"
#include "game/core/events.h"
#include "game/core/singleton.h"
#include "game/core/state_machine.h"
#include "support/app_test.h"

namespace {

class ComboEar : public Component {
 public:
  void Hear(const OnComboChange&) {
    *heard += letter;
    // Called whether or not a test has set it, so an empty Delegate must be callable.
    then();
  }

  std::string* heard = nullptr;
  char letter = 0;
  Delegate<> then;
};

class Bus : public AppTest {
 protected:
  ComboEar* Listen(char letter, bool isPersistent = false) {
    ComboEar* ear = SceneObject::Create("Ear")->AddComponent<ComboEar>().Get();
    ear->heard = &heard;
    ear->letter = letter;
    // Keeps the ear itself alive through a scene load, so that what falls silent afterwards shows
    // which listener set was cleared, not which object died.
    ear->Object().KeepAcrossScenes();
    bus.AddListener(ear, &ComboEar::Hear, isPersistent);
    return ear;
  }
  std::string Raise() {
    heard.clear();
    // An event of another type goes first and must add nothing to the string.
    bus.TriggerEvent(OnPlayerDead{});
    bus.TriggerEvent(OnComboChange{});
    return heard;
  }

  EventManager& bus = EventManager::Instance();
  std::string heard;
};

TEST_F(Bus, CallsTheSceneSetFirstAndEachHandlerOnceInASet) {
  ComboEar* p = Listen('p', true);
  ComboEar* a = Listen('a');
  Listen('b');
  // Adding a again to the scene set changes nothing, whereas p, so far only in the persistent set,
  // gets a second entry. The scene set gives "abp" and the persistent set then adds the last "p".
  // One removal later clears p from both.
  bus.AddListener(a, &ComboEar::Hear);
  bus.AddListener(p, &ComboEar::Hear);
  EXPECT_EQ(Raise(), "abpp");

  bus.RemoveListener(p, &ComboEar::Hear);
  EXPECT_FALSE(bus.IsListenerRegistered(p, &ComboEar::Hear));
  EXPECT_EQ(Raise(), "ab");
}

TEST_F(Bus, ARaiseWalksASnapshotButSkipsTheDestroyed) {
  ComboEar* a = Listen('a');
  ComboEar* b = Listen('b');
  ComboEar* c = Listen('c');
  // While a is being called, b is removed but still heard, since the scene set was copied
  // beforehand; c is destroyed and skipped; d is too late for that copy. The persistent p is heard
  // at once because its set is read after the scene set. Clearing the callback keeps the second
  // raise from doing all this again.
  a->then = [&] {
    bus.RemoveListener(b, &ComboEar::Hear);
    c->Object().DestroyNow();
    Listen('d');
    Listen('p', true);
    a->then = nullptr;
  };
  EXPECT_EQ(Raise(), "abp");
  EXPECT_EQ(Raise(), "adp");
}

TEST_F(Bus, OnlyThePersistentSetOutlivesAScene) {
  Content::Substitute("scenes/Empty.yaml", "children:");
  app->Launch("Empty");
  Listen('a');
  Listen('p', true);
  Scenes::Load("Empty");
  Step();
  EXPECT_EQ(Raise(), "p");
}

class Turnstile : public AbstractFSMBehaviour {
 public:
  BaseState locked{"locked_state"};
  BaseState turning{"turning_state"};
  std::string story;

 private:
  void InitStates() override {
    // The story gets "+" on entering, "." on each update and "-" on leaving. The turning state
    // switches back from inside its own enter callback, so it needs no update.
    RegisterState(locked, [this] { story += "+"; }, &Turnstile::Idle, [this] { story += "-"; });
    RegisterState(turning, [this] { SwitchState(locked); }, nullptr, [this] { story += "T"; });
    SwitchState(locked);
  }
  void Idle() { story += "."; }
};

using StateMachine = AppTest;

TEST_F(StateMachine, ExitsThenEntersAndMaySwitchAgainFromACallback) {
  const auto machine = SceneObject::Create("Turnstile")->AddComponent<Turnstile>();
  // Two frames give "+..", and switching to the current state adds nothing. Going to turning adds
  // "-", its enter callback switches back and leaves it with "T", and locked is entered with "+".
  Step(2);
  machine->SwitchState(machine->locked);
  machine->SwitchState(machine->turning);
  EXPECT_EQ(machine->story, "+..-T+");
  EXPECT_EQ(machine->StateId(), "locked_state");
}

class SelfMade : public SingletonBehaviour<SelfMade> {};
class Placed : public PersistentSceneSingleton<Placed> {};

using Singletons = AppTest;

TEST_F(Singletons, TheFirstStaysAcrossScenesAndLaterCopiesGo) {
  // Placed has no instance until one is put in a scene, while SelfMade creates its own on first
  // request.
  EXPECT_FALSE(Placed::Instance());
  const auto placed = SceneObject::Create("First")->AddComponent<Placed>();
  const auto selfMade = SelfMade::Instance();
  SceneObject::Create("Second")->AddComponent<Placed>();
  SceneObject::Create("Second")->AddComponent<SelfMade>();
  Step();
  EXPECT_EQ(FindAll<Placed>().size() + FindAll<SelfMade>().size(), 2u);

  Content::Substitute("scenes/Empty.yaml", "children:");
  app->Launch("Empty");
  EXPECT_TRUE(placed && Placed::Instance() == placed);
  EXPECT_TRUE(selfMade && SelfMade::Instance() == selfMade);
}

TEST_F(Singletons, OnlyAForcedDestructionLetsAnotherBeMade) {
  // After a forced destruction the next Instance() call makes a new object, which is then
  // destroyed in the ordinary way. From there on Instance() returns null and logs the message.
  SelfMade::Instance()->ForceDestroy();
  Step();
  SelfMade::Instance()->Object().DestroyNow();
  EXPECT_FALSE(SelfMade::Instance());
  EXPECT_TRUE(Logged("instance is already destroyed."));
}

}  // namespace
