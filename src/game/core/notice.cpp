/*
 * Puts a message card over the running scene and suspends the application for it. Each
 * SaveReporter update drains the preference store's messages into a queue and shows the front one,
 * so three messages make three cards.
 */
#include "game/core/notice.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

Ref<NoticeCard> NoticeCard::Show(const std::string& message) {
  const Ref<SceneObject> object = Instantiate(Template::Named("core/notice"));
  object->KeepAcrossScenes();
  const auto card = object->GetComponent<NoticeCard>();
  card->message->text = message;
  Input::ReleaseAll();
  Application::Current().SuspendFor(object);
  return card;
}

void NoticeCard::Describe(Fields& fields) {
  fields.Required("message", message);
  fields.Method("Close", &NoticeCard::Close);
}

void NoticeCard::Update() {
  if (Input::WasReleased(Key::Back) || Input::WasReleased(Key::Enter)) Close();
}

// Reached from the Back and Enter keys and from the method exposed in Describe.
void NoticeCard::Close() {
  Object().Destroy();
  onClosed();
}

void SaveReporter::Update() {
  for (std::string& message : Device::Current().preferences.TakeMessages()) untold.push_back(std::move(message));
  if (untold.empty()) return;
  Log::Warning("{}", untold.front());
  NoticeCard::Show(untold.front());
  untold.pop_front();
}
