/*
 * Gives scripts and panels their starting points: a numbered list hands its entry to the dialogue
 * system, a trigger does so on entry, and a simple panel closes itself on a tap.
 */
#include "game/progression/dialogue/dialogue_starters.h"

#include "engine/physics/physics.h"

void DialogueManager::Describe(Fields& fields) {
  InstanceManager::Describe(fields);
  fields.Optional("dialogueComponents", dialogueComponents);
  fields.Method("ShowDialogue", &DialogueManager::Play);
}

void DialogueManager::ShowDialogue(int id, Delegate<> callbackFinishDialogue) {
  if (id < 0 || id >= std::ssize(dialogueComponents)) return Log::Error("There is no dialogue {}", id);
  // Replaces the entry's earlier callback, even with an empty one when none is passed.
  dialogueComponents[id].OnEndDialogue = std::move(callbackFinishDialogue);
  dialogueComponents[id].ShowDialogue();
}

void DialogueTrigger::Validate() {
  if (!GetComponent<Collider>()) throw std::invalid_argument("a trigger needs a collider beside it");
}

void DialogueTrigger::Update() {
  const Rect volume = GetComponent<Collider>()->Bounds();
  const bool isInside = std::ranges::any_of(Physics::OverlapBox(volume.Center(), volume.Size(), 0, LayerMask::All()),
                                            [](const Hit& hit) { return hit.object->tag == "TopBound"; });
  // The exchange stores this frame's state and returns the last one, so only the step from outside
  // to inside starts the script; staying inside does not repeat it.
  if (!std::exchange(isEntered, isInside) && isInside) dialogue.ShowDialogue();
}

void Dialogue::OnTouchDialog() {
  Object().SetActive(false);
  OnDialogueCompleted(this);
}
