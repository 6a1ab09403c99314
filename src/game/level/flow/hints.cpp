/*
 * Forwards hint requests to the tutorial manager, which is looked up again on every call, so a
 * scene without one simply gets no hints.
 */
#include "game/level/flow/hints.h"

#include <memory>

#include "game/progression/tutorial/tutorial_manager.h"

namespace Hints {

bool IsNew(TUT_TYPE type) {
  const auto manager = TutorialManager::Instance();
  return manager && !manager->IsTutLearnedOrNotExist(type);
}

void Show(TUT_TYPE type, bool force) {
  if (const auto manager = TutorialManager::Instance()) manager->TutByType(type, {}, force);
}

Routine ShowAndWait(TUT_TYPE type, bool force) {
  const auto manager = TutorialManager::Instance();
  if (!manager) co_return;
  // Some hints linger after they are learned.
  const auto isLearned = std::make_shared<bool>(false);
  // The callback holds its own share of the flag, so it still writes to live memory if it runs
  // after this routine has ended.
  manager->TutByType(type, [isLearned] { *isLearned = true; }, force);
  while (!*isLearned && manager && manager->IsTutShowing(type)) co_await NextFrame();
}

void KillAll() {
  if (const auto manager = TutorialManager::Instance()) manager->KillAllTuts();
}

}  // namespace Hints
