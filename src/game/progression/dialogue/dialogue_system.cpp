/*
 * Loads a dialogue script from JSON and plays it one message at a time. StartDialogue copies the
 * component and its messages, then ShowNextMessage lays out each one and starts TypeMessage to
 * reveal it. Update turns a press into either a skip or the next message, depending on whether
 * that routine still runs. When the messages run out, EndDialogue hides the panel and tells the
 * listeners.
 */
#include "game/progression/dialogue/dialogue_system.h"

#include "engine/input/input.h"
#include "game/core/helpers/json.h"
#include "game/progression/json_enum.h"

namespace {

using Json = nlohmann::json;
using enum AvatarPosition;

// Fields that are absent take defaults, but one entry of the wrong type or with an unknown
// position rejects the whole script. An empty list is valid.
std::optional<std::vector<DialogueData>> ReadScript(const std::string& path) {
  try {
    const Json file = MyJsonHelper::GetJsonDataFromResourcesFolder(path);
    std::vector<DialogueData> script;
    for (const Json& entry : file.get_ref<const Json::array_t&>()) {
      script.push_back({entry.value("name", ""), entry.value("message", ""), entry.value("avatarId", 0),
                        EnumFromJson<AvatarPosition>(entry.value("avatarPosition", Json(0)))});
    }
    return script;
  } catch (const std::exception& error) {
    Log::Error("Load Dialogue fail! {}: {}", path, error.what());
    return std::nullopt;
  }
}

}  // namespace

void DialogueComponent::Describe(Fields& fields) {
  fields.Required("textFile", textFile);
  fields.Optional("icons", icons);
  fields.Optional("delayShowMessage", delayShowMessage);
}

void DialogueComponent::ShowDialogue() const {
  const auto system = DialogueSystem::Instance();
  Log::Info("icons: {}", icons.size());
  Log::Info("Instance: {}", system ? "False" : "True");
  if (system) system->StartDialogue(*this);
}

void DialogueSystem::Describe(Fields& fields) {
  InstanceManager::Describe(fields);
  fields.Required("dialoguePanelParent", dialoguePanelParent);
  fields.Required("panelLeft", panelLeft);
  fields.Required("panelRight", panelRight);
  fields.Required("iconCharacterLeft", iconCharacterLeft);
  fields.Required("iconCharacterRight", iconCharacterRight);
  fields.Required("textNameLeft", textNameLeft);
  fields.Required("textNameRight", textNameRight);
  fields.Required("textMessageLeft", textMessageLeft);
  fields.Required("textMessageRight", textMessageRight);
  fields.State("IsDialogueStarted", IsDialogueStarted);
  fields.State("currentIndexDialogue", currentIndexDialogue);
}

void DialogueSystem::StartDialogue(const DialogueComponent& dialogue) {
  if (IsDialogueStarted) return;
  // Read before any state changes, so a failed load leaves the system ready for another start.
  auto script = ReadScript(dialogue.textFile);
  if (!script) return;
  current = dialogue;
  dialogueDatas = std::move(*script);
  StartShowMessage();
}

void DialogueSystem::StartShowMessage() {
  currentIndexDialogue = 0;
  // Set before the first message, because an empty script reaches EndDialogue inside
  // ShowNextMessage, and setting the flag afterwards would leave it on.
  IsDialogueStarted = true;
  SetActiveParentPanel(true);
  ShowNextMessage();
}

void DialogueSystem::Update() {
  if (IsDialogueStarted && Input::WasPointerPressed()) OnPlayerTapScreen();
}

void DialogueSystem::OnPlayerTapScreen() {
  if (IsMessageRunning()) {
    // TypeMessage sees this after its current wait, so the full text can appear up to
    // delayShowMessage later.
    IsSkip = true;
  } else {
    ShowNextMessage();
  }
}

void DialogueSystem::ShowNextMessage() {
  if (currentIndexDialogue >= std::ssize(dialogueDatas)) return EndDialogue();
  // The index moves on as the message is taken. With two messages, the third call finds 2 and ends
  // the dialogue.
  InitNewMessage(dialogueDatas[currentIndexDialogue++]);
  typing = StartRoutine(TypeMessage());
}

void DialogueSystem::InitNewMessage(const DialogueData& data) {
  // A skip left over from the last message would show this one whole at once.
  IsSkip = false;
  SetActivePanelMessage(data.avatarPosition);
  SetTextMessage(data.avatarPosition);
  SetTextName(data.name, data.avatarPosition);
  SetAvatar(data.avatarId, data.avatarPosition);
  // The whole message is laid out from the start, so that words do not jump from line to line as it grows.
  textMessage->text = data.message;
}

void DialogueSystem::SetActivePanelMessage(AvatarPosition position) {
  panelLeft->SetActive(position == LEFT);
  panelRight->SetActive(position == RIGHT);
}

void DialogueSystem::SetTextMessage(AvatarPosition position) {
  textMessage = position == LEFT ? textMessageRight : textMessageLeft;
}

void DialogueSystem::SetTextName(const std::string& name, AvatarPosition position) {
  (position == LEFT ? textNameLeft : textNameRight)->text = name;
}

void DialogueSystem::SetAvatar(int id, AvatarPosition position) {
  Image& avatar = *(position == LEFT ? iconCharacterLeft : iconCharacterRight);
  const bool exists = id >= 0 && id < std::ssize(current.icons);
  avatar.Object().SetActive(exists);
  if (exists) avatar.sprite = current.icons[id];
}

Routine DialogueSystem::TypeMessage() {
  Text& label = *textMessage;
  for (int typed = 1; typed <= label.CharacterCount() && !IsSkip; ++typed) {
    label.visibleCharacters = typed;
    co_await RealSeconds(current.delayShowMessage);
  }
  // Minus one lifts the limit, so the full text shows whether typing finished or was skipped.
  label.visibleCharacters = -1;
}

void DialogueSystem::EndDialogue() {
  typing.Stop();
  SetActiveParentPanel(false);
  IsDialogueStarted = false;
  // The callback is taken out before it runs, and the flag is already off, so it may start another
  // dialogue without its own callback being overwritten or lost.
  std::exchange(current.OnEndDialogue, {})();
  Event_EndDialogue();
}
