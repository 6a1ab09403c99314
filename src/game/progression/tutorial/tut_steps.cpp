/*
 * Plays the tutorial steps on screen: enabling a step starts its timed reveal or its listening,
 * and disabling it undoes the hooks. The button steps track a real button each frame, lay a
 * substitute over it and pass presses through, so both ways of pressing end in the same click
 * handler. The finger steps share one overlay, which is hidden first and then revealed piece by
 * piece.
 */
#include "game/progression/tutorial/tut_steps.h"

#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "game/player/player_controller.h"

namespace {

void SetShown(Ref<SceneObject> piece, bool isShown) {
  if (piece) piece->SetActive(isShown);
}

}  // namespace

void FingerOverlay::Describe(Fields& fields) {
  fields.Optional("holeBG", holeBG);
  fields.Optional("finger", finger);
  fields.Optional("dialog", dialog);
  fields.Optional("txtMsg", txtMsg);
  fields.Optional("intervalDelayBG", intervalDelayBG);
  fields.Optional("intervalDelayFinger", intervalDelayFinger);
  fields.Optional("intervalDelayDialog", intervalDelayDialog);
  fields.Optional("holeMargin", holeMargin);
  fields.Optional("dialogDistance", dialogDistance);
}

void FingerOverlay::Hide() const {
  for (const auto& piece : {holeBG, finger, dialog, txtMsg}) SetShown(piece, false);
}

// The waits add up. With the default delays the hole appears at 0.1 s, the finger at 0.2, the
// bubble at 0.3 and the text at 0.4; with the defaults of FingerTut it is 0.5, 0.6, 1.1 and 1.6.
Routine FingerOverlay::Reveal(Wait (*wait)(float)) const {
  co_await wait(intervalDelayBG);
  SetShown(holeBG, true);
  co_await wait(intervalDelayFinger);
  SetShown(finger, true);
  co_await wait(intervalDelayDialog);
  SetShown(dialog, true);
  co_await wait(intervalDelayDialog);
  SetShown(txtMsg, true);
}

void FingerOverlay::PointAt(const Rect& target) const {
  const Vec2 center = target.Center();
  const Vec2 middle = Screen::Size() / 2.f;
  // Signs that point from the target towards the middle of the screen. A 200x100 target centred at
  // (300, 200) on a 1920x1080 screen gives (1, 1), which puts the finger at (350, 225).
  const Vec2 inwards{center.x < middle.x ? 1 : -1, center.y < middle.y ? 1 : -1};
  if (holeBG) {
    // An ellipse passes through the corners of a rectangle that is this much smaller.
    holeBG->SetSizeDelta(target.Size() * std::numbers::sqrt2_v<float> + holeMargin);
    holeBG->SetPosition(center);
  }
  if (finger) {
    // It is drawn reaching in from the lower right.
    finger->SetLocalScale({inwards.x, -inwards.y});
    finger->SetPosition(center + inwards * target.Size() / 4.f);
  }
  if (dialog) {
    const Vec2 half = dialog->Size() / 2.f;
    const Vec2 beside = center + Vec2{0, inwards.y * (target.Size().y / 2 + dialogDistance + half.y)};
    // Keeps the whole bubble on screen: one that is 800 wide, beside a target centred at x = 300,
    // moves to x = 400.
    dialog->SetPosition(glm::clamp(beside, half, Screen::Size() - half));
  }
}

void ButtonTut::Describe(Fields& fields) {
  BaseTut::Describe(fields);
  fields.Required("fakeButton", fakeButton);
}

void ButtonTut::OnEnable() {
  // Until the reveal ends the substitute is out of the way, and a press reaches the real button
  // directly.
  fakeButton->Object().SetActive(false);
  if (button) StartRoutine(Execute());
}

Routine ButtonTut::Execute() {
  // Heard from the first moment: a press that went unnoticed would leave the step pointing at a spent button.
  button->onClick.Add(this, &ButtonTut::HandleOnClickedButton);
  // A press on the substitute is not counted here. It clicks the real button, whose listener then
  // reports the step as learned.
  fakeButton->onClick.Add(this, &ButtonTut::ForwardOnClickedEvent);
  ShowTut(this);
  co_await Reveal();
  fakeButton->Object().SetActive(true);
}

Routine ButtonTut::Reveal() { co_await RealSeconds(0.2f); }

// Every frame, since a screen may still be sliding in.
void ButtonTut::Update() {
  if (button) Follow(Ui::ScreenRect(button->Object()));
}

void ButtonTut::Follow(const Rect& target) {
  fakeButton->Object().SetSizeDelta(target.Size());
  fakeButton->Object().SetPosition(target.Center());
}

void ButtonTut::ForwardOnClickedEvent() {
  if (button) button->Click();
}

void ButtonTut::OnDisable() {
  BaseTut::OnDisable();
  // OnEnable adds the listeners again at the next showing, so any left here would hear a press
  // twice.
  if (button) button->onClick.RemoveAllOf(this);
  if (fakeButton) fakeButton->onClick.RemoveAllOf(this);
}

void FingerButtonTut::Describe(Fields& fields) {
  ButtonTut::Describe(fields);
  overlay.Describe(fields);
}

void FingerButtonTut::OnEnable() {
  // The pieces may still be visible from an earlier showing, so they go before the base starts the
  // routine that reveals them.
  overlay.Hide();
  ButtonTut::OnEnable();
}

Routine FingerButtonTut::Reveal() {
  co_await RealSeconds(0.1f);
  co_await overlay.Reveal(RealSeconds);
}

void FingerButtonTut::Follow(const Rect& target) {
  ButtonTut::Follow(target);
  overlay.PointAt(target);
}

void FingerTut::Describe(Fields& fields) {
  BaseTut::Describe(fields);
  overlay.Describe(fields);
}

void FingerTut::OnEnable() {
  overlay.Hide();
  StartRoutine(overlay.Reveal(Seconds));
}

void PlayerTouchTut::Describe(Fields& fields) {
  BaseTut::Describe(fields);
  fields.Optional("delayHideTut", delayHideTut);
}

void PlayerTouchTut::OnEnable() {
  // A delayed hide left from an earlier showing would cut this one short.
  CancelCalls();
  ShowTut(FindFirst<PlayerController>());
}
