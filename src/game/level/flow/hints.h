#pragma once

#include "engine/time/routine.h"
#include "game/progression/tutorial/tut_learner.h"

// The level's requests to the scene's tutorial manager. Without one they do nothing.
namespace Hints {

// Whether there is such a hint and the player has yet to learn it.
bool IsNew(TUT_TYPE type);
void Show(TUT_TYPE type, bool force = false);
// Ends when the hint is learned or dismissed, and at once when it cannot be shown.
Routine ShowAndWait(TUT_TYPE type, bool force);
void KillAll();

}  // namespace Hints
