/*
 * Shows and hides the banner by its opacity. Announce fades it in and picks the sprites and label
 * for the warning type, while Hide starts a routine that fades it out and then dismisses it. The
 * handle in hiding links the two, so that a new message can cancel a closing under way.
 */
#include "game/ui/framework/warning_menu.h"

#include "engine/tween/tween.h"

namespace {

constexpr float kFadeSeconds = 0.6f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopScale = 1.5f;

}  // namespace

void WarningMenu::Show(const std::string& message, WarningType type) { Open()->Announce(message, type); }

void WarningMenu::Hide() {
  const auto banner = Instance();
  // A second Hide during the fade leaves the running one alone.
  if (banner && !banner->hiding.IsRunning()) banner->hiding = banner->StartRoutine(banner->FadeAndClose());
}

void WarningMenu::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Required("txtMessageNormal", txtMessageNormal);
  fields.Required("txtMessageDangerous", txtMessageDangerous);
  fields.Required("imageLine", imageLine);
  fields.Required("imageArrow", imageArrow);
  fields.Required("lineRed", lineRed);
  fields.Required("arrowRed", arrowRed);
  fields.Required("lineGreen", lineGreen);
  fields.Required("arrowGreen", arrowGreen);
}

void WarningMenu::OnCreate() {
  ScreenOf::OnCreate();
  Object().tint.a = 0;
}

void WarningMenu::Announce(const std::string& message, WarningType type) {
  // Otherwise the waiting routine would dismiss the banner under the new message.
  hiding.Stop();
  FadeTo(1);

  const bool isDangerous = type == WarningType::Dangerous;
  imageLine->sprite = isDangerous ? lineRed : lineGreen;
  for (const auto& arrow : imageArrow) arrow->sprite = isDangerous ? arrowRed : arrowGreen;
  txtMessageNormal->Object().SetActive(!isDangerous);
  txtMessageDangerous->Object().SetActive(isDangerous);

  Text& label = isDangerous ? *txtMessageDangerous : *txtMessageNormal;
  label.text = message;
  // The text shrinks from 1.5 to 1 over 0.3 seconds.
  label.Object().SetLocalScale(kPopScale);
  Tween::Scale(label.Object(), Vec2(1), kPopSeconds);
}

void WarningMenu::FadeTo(float opacity) {
  // An unfinished fade the other way would work against the new one.
  Tween::KillAll(Object());
  Tween::Opacity(Object(), opacity, kFadeSeconds);
}

Routine WarningMenu::FadeAndClose() {
  FadeTo(0);
  co_await Seconds(kFadeSeconds);
  Dismiss();
}
