#pragma once

#include "engine/ui/button.h"
#include "game/progression/dialogue/dialogue_system.h"

// A scene's scripts, by number.
class DialogueManager : public InstanceManager<DialogueManager> {
 public:
  void Describe(Fields& fields) override;
  // An id that is not in the list is refused with an error line.
  void ShowDialogue(int id, Delegate<> callbackFinishDialogue = {});

 private:
  void Play(int id) { ShowDialogue(id); }

  std::vector<DialogueComponent> dialogueComponents;
};

// Starts a script each time that an object tagged "TopBound" enters the collider beside it.
class DialogueTrigger : public Component {
 public:
  void Describe(Fields& fields) override { dialogue.Describe(fields); }
  void Validate() override;

  DialogueComponent dialogue;

 private:
  void Update() override;

  bool isEntered = false;
};

// A panel of one screen, which a tap closes.
class Dialogue : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("screenButton", screenButton); }
  void OnTouchDialog();

  Delegate<Ref<Dialogue>> OnDialogueCompleted;

 private:
  void OnCreate() override { screenButton->onClick.Add(this, &Dialogue::OnTouchDialog); }

  Ref<Button> screenButton;
};

// Marks an object; it does nothing.
class DialogueController : public Component {};
