#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/singleton.h"

enum class AvatarPosition { RIGHT, LEFT };
ENUM_NAMES(AvatarPosition, RIGHT, LEFT)

// One message of a script.
struct DialogueData {
  std::string name;
  std::string message;
  // Into the icons of whoever starts the script.
  int avatarId = 0;
  AvatarPosition avatarPosition = AvatarPosition::RIGHT;
};

// A script with its avatars and its pace.
struct DialogueComponent {
  void Describe(Fields& fields);
  // On the scene's DialogueSystem, if it has one.
  void ShowDialogue() const;

  // A JSON list of messages, by its path under content/.
  std::string textFile;
  std::vector<Sprite> icons;
  // Seconds of real time for each character.
  float delayShowMessage = 0.1f;
  Delegate<> OnEndDialogue;
};

// Plays a script: it types each message beside its speaker's avatar. A tap finishes the message, and the next one goes
// on.
class DialogueSystem : public InstanceManager<DialogueSystem> {
 public:
  void Describe(Fields& fields) override;

  // Refused, with no call back, while another dialogue runs and when the script cannot be read.
  void StartDialogue(const DialogueComponent& dialogue);
  void OnPlayerTapScreen();
  void EndDialogue();

  // After the starter's own action, for every dialogue.
  Signal<> Event_EndDialogue;

 private:
  void Update() override;
  bool IsMessageRunning() const { return typing.IsRunning(); }
  void ShowNextMessage();
  void StartShowMessage();
  void InitNewMessage(const DialogueData& data);
  Routine TypeMessage();
  void SetActiveParentPanel(bool active) { dialoguePanelParent->SetActive(active); }
  void SetActivePanelMessage(AvatarPosition position);
  void SetTextMessage(AvatarPosition position);
  void SetTextName(const std::string& name, AvatarPosition position);
  // An id that is not among the icons shows no avatar.
  void SetAvatar(int id, AvatarPosition position);

  Ref<SceneObject> dialoguePanelParent;
  Ref<SceneObject> panelLeft, panelRight;
  Ref<Image> iconCharacterLeft, iconCharacterRight;
  Ref<Text> textNameLeft, textNameRight;
  // A message stands across from its speaker, so the left panel holds the right one.
  Ref<Text> textMessageLeft, textMessageRight;

  DialogueComponent current;
  std::vector<DialogueData> dialogueDatas;
  // The next message to show.
  int currentIndexDialogue = 0;
  bool IsDialogueStarted = false;
  bool IsSkip = false;
  Ref<Text> textMessage;
  RoutineHandle typing;
};
