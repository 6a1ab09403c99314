/*
 * Carries a tutorial step from shown to learned. ShowTut hooks the step to a learner, whose report
 * leads the handler to unhook, dismiss, save and then call back; disabling the step unhooks it
 * too.
 */
#include "game/progression/tutorial/base_tut.h"

#include "game/core/player_prefs_manager.h"

void BaseTut::Describe(Fields& fields) {
  fields.Required("tutType", tutType);
  fields.Optional("prefx", prefx);
  fields.Optional("autoHide", autoHide);
  fields.Optional("intervalAutoHide", intervalAutoHide);
  fields.Optional("isSingleTut", isSingleTut);
  fields.Method("HideTut", &BaseTut::HideTut);
}

int BaseTut::CompletedStatus() const { return PlayerPrefsManager::GetInt(prefx + EnumName(tutType)); }

void BaseTut::ShowTut(Ref<ITutLearner> learner) {
  if (!learner) return;
  tutLearner = learner;
  learner->OnLearningCompleted = {this, &BaseTut::HandleOnLearningCompleted};
  if (autoHide) StartRoutine(LearnByItself());
}

Routine BaseTut::LearnByItself() {
  co_await RealSeconds(intervalAutoHide);
  // A step that was learned or disabled during the wait has let go of its learner, so the timer
  // then ends without effect.
  if (tutLearner) tutLearner->FireOnLearningCompleted(tutType);
}

void BaseTut::HandleOnLearningCompleted(Ref<ITutLearner>, TUT_TYPE type) {
  if (type != tutType) return;
  StopListening();
  Dismiss();
  if (isSingleTut) PlayerPrefsManager::SetInt(prefx + EnumName(tutType), 1);
  // The callback is emptied before it runs, so it may show this step again with a new one. The
  // save is already written by then.
  std::exchange(OnCompletedTut, {})();
}

void BaseTut::OnDisable() { StopListening(); }

void BaseTut::StopListening() {
  const auto learner = std::exchange(tutLearner, {});
  // Another step may have taken the learner over.
  if (learner && learner->OnLearningCompleted.IsOwnedBy(this)) learner->OnLearningCompleted = nullptr;
}

void TutChain::Describe(Fields& fields) {
  fields.Optional("tuts", tuts);
  fields.State("currentTutIndex", currentTutIndex);
}
