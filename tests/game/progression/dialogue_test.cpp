/*
 * Plays short made-up dialogues and checks how taps, overlapping starts and triggers move them
 * along. The constructor puts the texts in place before it spawns the manager that lists them, and
 * a dialogue's id is its index in that list: 0 has two messages, 1 is empty and 2 has no text.
 * Start notes an id in ended when that dialogue reports its end.
 */
#include "engine/content/content_files.h"
#include "game/progression/dialogue/dialogue_starters.h"
#include "support/app_test.h"

namespace {

class Dialogues : public AppTest {
 protected:
  Dialogues() {
    Content::Substitute("two.json", R"([{"name": "A", "message": "Say \"hi\" \\ \u00e9", "avatarPosition": 1},
                                        {"name": "B", "message": "Bye", "avatarId": 9}])");
    Content::Substitute("empty.json", "[]");
    Spawn(R"(
extends: progression/dialogue
DialogueManager: {dialogueComponents: [two, empty, missing]})");
  }

  void Start(int id) {
    DialogueManager::Instance()->ShowDialogue(id, [this, id] { ended.push_back(id); });
  }
  void Tap() {
    DialogueSystem::Instance()->OnPlayerTapScreen();
    Wait(0.15f);
  }
  static Ref<Text> Message() {
    const auto labels = FindAll<Text>();
    // Gives null when no text is on show, which the tests take to mean that no dialogue is
    // running.
    return labels.empty() ? nullptr : labels.back();
  }

  std::vector<int> ended;
};

TEST_F(Dialogues, OneTapFinishesAMessageAndTheNextGoesOn) {
  Start(0);
  Wait(0.25f);
  EXPECT_EQ(Message()->text, "Say \"hi\" \\ \u00e9");
  EXPECT_EQ(Message()->visibleCharacters, 3);
  // Two taps in the same frame count as one: they complete the message but don't skip it.
  DialogueSystem::Instance()->OnPlayerTapScreen();
  Tap();
  EXPECT_EQ(Message()->visibleCharacters, -1);
  Tap();
  EXPECT_EQ(Message()->text, "Bye");
  Wait(1);
  Tap();
  EXPECT_FALSE(Message());
  EXPECT_THAT(ended, testing::ElementsAre(0));
}

TEST_F(Dialogues, AStarterHearsOnlyTheEndOfItsOwn) {
  Start(2);
  EXPECT_TRUE(Logged("Load Dialogue fail!"));
  // Id 3 lies past the end of the list.
  Start(3);
  Start(0);
  // Dialogue 0 is still running, so this start is ignored and its end isn't reported. With nothing
  // running, the same empty dialogue ends at once.
  Start(1);
  DialogueSystem::Instance()->EndDialogue();
  EXPECT_THAT(ended, testing::ElementsAre(0));
  Start(1);
  EXPECT_THAT(ended, testing::ElementsAre(0, 1));
}

TEST_F(Dialogues, ATriggerStartsOnceForEachEntryOfTheTaggedObject) {
  Spawn("{BoxCollider: , DialogueTrigger: two}");
  // Lies on the trigger but has no tag, so it must not start anything.
  Spawn("BoxCollider:");
  const auto visitor = Spawn("{tag: TopBound, position: [5, 0], BoxCollider: }");
  Step(2);
  EXPECT_FALSE(Message());
  visitor->SetPosition({});
  Step(2);
  EXPECT_TRUE(Message());
  DialogueSystem::Instance()->EndDialogue();
  // The visitor is still inside, and staying there must not start the dialogue again.
  Step(2);
  EXPECT_FALSE(Message());
}

}  // namespace
