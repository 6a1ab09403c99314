#pragma once

#include "game/core/singleton.h"
#include "game/progression/tutorial/tut_learner.h"

// Shows the hints of one scene, which lie below it.
class TutorialManager : public InstanceManager<TutorialManager> {
 public:
  // Does nothing, and never calls back, when the hint is missing, already showing, or learned and not forced.
  void TutByType(TUT_TYPE type, Delegate<> onCompletedTut = {}, bool forceShow = false);
  bool IsTutLearnedOrNotExist(TUT_TYPE type) const;
  // A level that waits for a hint goes on as soon as this is false.
  bool IsTutShowing(TUT_TYPE type) const;
  void KillAllTuts();
};
