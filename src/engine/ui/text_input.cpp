/*
 * Edits a UTF-8 string from the keyboard while it has the focus, which a press gives and Enter, a
 * press elsewhere or disabling takes away. Each Update applies the backspace, then the typed text,
 * then the length limit, and raises at most one change before it looks for the end of typing.
 */
#include "engine/ui/text_input.h"

#include "engine/input/input.h"
#include "engine/time/time.h"

namespace {

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

void DropLastCharacter(std::string& text) {
  // Needs a text that is not empty. The search stops short of the first byte, so something is
  // erased even when no byte starts a character.
  text.erase(std::find_if(text.rbegin(), text.rend() - 1, StartsCharacter).base() - 1, text.end());
}

}  // namespace

void TextInput::Describe(Fields& fields) {
  fields.Optional("text", text);
  fields.Required("label", label);
  fields.Optional("placeholder", placeholder);
  fields.Optional("maxLength", maxLength);
  Selectable::Describe(fields);
}

void TextInput::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  isFocused = IsInteractable();
  pressFrame = Time::Frame();
}

void TextInput::ShowState() {
  Selectable::ShowState();
  if (label) label->text = isFocused ? text + "|" : text;
  if (placeholder) placeholder->SetActive(text.empty() && !isFocused);
}

void TextInput::OnDisable() {
  Selectable::OnDisable();
  isFocused = false;
}

void TextInput::Update() {
  if (!isFocused) return;
  const std::string before = text;
  if (Input::WasPressed(Key::Backspace) && !text.empty()) DropLastCharacter(text);
  text += Input::TypedText();
  while (!text.empty() && std::ranges::count_if(text, StartsCharacter) > maxLength) DropLastCharacter(text);
  if (text != before) onValueChanged(text);

  // A press on this control in the same frame, such as the one that gave the focus, does not end
  // the typing.
  if (Input::WasPressed(Key::Enter) || (Input::WasPointerPressed() && pressFrame != Time::Frame())) {
    isFocused = false;
    onEndEdit(text);
  }
}
