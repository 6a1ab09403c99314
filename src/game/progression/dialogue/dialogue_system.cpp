#include "game/progression/dialogue/dialogue_system.h"

#include "engine/input/input.h"
#include "game/core/helpers/json.h"
#include "game/progression/json_enum.h"

namespace {

using Json = nlohmann::json;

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
  if (const auto system = DialogueSystem::Instance()) system->StartDialogue(*this);
}

void DialogueSystem::Side::Describe(Fields& fields) {
  fields.Required("panel", panel);
  fields.Required("iconCharacter", iconCharacter);
  fields.Required("textName", textName);
  fields.Required("textMessage", textMessage);
}

void DialogueSystem::Describe(Fields& fields) {
  InstanceManager::Describe(fields);
  fields.Required("dialoguePanelParent", dialoguePanelParent);
  fields.Required("left", left);
  fields.Required("right", right);
  fields.State("IsDialogueStarted", IsDialogueStarted);
  fields.State("currentIndexDialogue", currentIndexDialogue);
}

void DialogueSystem::StartDialogue(const DialogueComponent& dialogue) {
  if (IsDialogueStarted) return;
  auto script = ReadScript(dialogue.textFile);
  if (!script) return;
  current = dialogue;
  dialogueDatas = std::move(*script);
  currentIndexDialogue = 0;
  IsDialogueStarted = true;
  dialoguePanelParent->SetActive(true);
  ShowNextMessage();
}

void DialogueSystem::Update() {
  if (IsDialogueStarted && Input::WasPointerPressed()) OnPlayerTapScreen();
}

void DialogueSystem::OnPlayerTapScreen() {
  if (typing.IsRunning()) {
    IsSkip = true;
  } else {
    ShowNextMessage();
  }
}

void DialogueSystem::ShowNextMessage() {
  if (currentIndexDialogue >= std::ssize(dialogueDatas)) return EndDialogue();
  typing = StartRoutine(TypeMessage(dialogueDatas[currentIndexDialogue++]));
}

Routine DialogueSystem::TypeMessage(DialogueData data) {
  const Side& side = data.avatarPosition == AvatarPosition::LEFT ? left : right;
  left.panel->SetActive(&side == &left);
  right.panel->SetActive(&side == &right);
  side.textName->text = data.name;
  const bool hasAvatar = data.avatarId >= 0 && data.avatarId < std::ssize(current.icons);
  side.iconCharacter->Object().SetActive(hasAvatar);
  if (hasAvatar) side.iconCharacter->sprite = current.icons[data.avatarId];

  // The whole message is laid out from the start, so that words do not jump from line to line as it grows.
  Text& label = *side.textMessage;
  label.text = data.message;
  IsSkip = false;
  for (int typed = 1; typed <= label.CharacterCount() && !IsSkip; ++typed) {
    label.visibleCharacters = typed;
    co_await RealSeconds(current.delayShowMessage);
  }
  label.visibleCharacters = -1;
}

void DialogueSystem::EndDialogue() {
  typing.Stop();
  dialoguePanelParent->SetActive(false);
  IsDialogueStarted = false;
  std::exchange(current.OnEndDialogue, {})();
  Event_EndDialogue();
}
