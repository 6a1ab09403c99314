/*
 * Plays a tween along a copy of a path and controls it by key releases. Play stores the tween, and
 * its callbacks record the last waypoint reached, completion and a kill. Reverse reads that record
 * to choose between playing part of the path, playing it backwards, and pausing and flipping.
 */
#include "game/devtools/test_reverse_path.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/waypoint_path.h"
#include "engine/ui/button.h"

namespace {

constexpr float kPathSeconds = 8;

void PauseAndFlip(const Tween& tween) {
  tween.TogglePause();
  tween.Flip();
}

}  // namespace

void TestReversePath::Describe(Fields& fields) {
  fields.Required("btnPlay", btnPlay);
  fields.Required("trans", trans);
  fields.State("currentIndex", currentIndex);
  fields.State("isCompleted", isCompleted);
  fields.State("isKilled", isKilled);
}

void TestReversePath::OnStart() {
  // A copy, so reversing it later leaves the path component as it was.
  fullWps = trans->GetComponent<WaypointPath>()->waypoints;
  btnPlay->onClick.Add(this, [this] { Play(fullWps); });
}

void TestReversePath::Play(const std::vector<Vec2>& points) {
  pathTween = Tween::Path(trans, points, kPathSeconds, PathShape::CatmullRom)
                  .OnComplete({this, [this] { isCompleted = true; }})
                  .OnKill({this, [this] { isKilled = true; }})
                  .OnWaypoint({this, [this](int index) {
                                 Log::Info("This is index: {}", index);
                                 currentIndex = index;
                               }});
}

void TestReversePath::Update() {
  // F9 acts twice in one update: it kills here and calls Reverse at the end.
  if (Input::WasReleased(Key::F2) || Input::WasReleased(Key::F9)) pathTween.Kill();
  if (Input::WasReleased(Key::F3)) pathTween.TogglePause();
  for (const Tween& tween : Tween::AllOf(trans)) {
    if (Input::WasReleased(Key::F5)) tween.Flip();
    if (Input::WasReleased(Key::F6)) tween.Rewind();
    if (Input::WasReleased(Key::F7)) tween.Play();
    if (Input::WasReleased(Key::F8)) PauseAndFlip(tween);
  }
  if (Input::WasReleased(Key::F9) || Input::WasReleased(Key::F10)) Reverse();
}

void TestReversePath::Reverse() {
  // A kill is tested first, so it decides once both flags are set.
  if (isKilled) {
    // An index of 3 plays the first three points, and the count is capped at the path's size. At
    // -1 or 0 nothing plays.
    if (currentIndex > 0)
      Play({fullWps.begin(), fullWps.begin() + std::min<std::size_t>(currentIndex, fullWps.size())});
  } else if (isCompleted) {
    // Turned round in place, so the next pass through this branch restores the earlier direction.
    std::ranges::reverse(fullWps);
    Play(fullWps);
  } else {
    std::ranges::for_each(Tween::AllOf(Object()), PauseAndFlip);
  }
}
