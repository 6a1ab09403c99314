#pragma once

#include "engine/prelude.h"
#include "game/progression/tutorial/tut_learner.h"

// One step of the tutorial. It shows while its object is active, and is learned when its learner reports its type.
class BaseTut : public Component {
 public:
  void Describe(Fields& fields) override;

  // Starts listening to the learner.
  void ShowTut(Ref<ITutLearner> learner);
  void HideTut() { Object().SetActive(false); }
  bool IsShowing() const { return Object().IsActive(); }
  // 1 once it has been learned. It lives in the save.
  int CompletedStatus() const;

  TUT_TYPE tutType = TUT_TYPE::NONE;
  // Runs once, when it is learned.
  Delegate<> OnCompletedTut;

 protected:
  void OnDisable() override;
  // How it leaves the screen once it is learned.
  virtual void Dismiss() { HideTut(); }

 private:
  void HandleOnLearningCompleted(Ref<ITutLearner> learner, TUT_TYPE type);
  void StopListening();
  Routine LearnByItself();

  std::string prefx = "TUT_";
  // Counts as learned after `intervalAutoHide` seconds of real time.
  bool autoHide = false;
  float intervalAutoHide = 5;
  // When off, learning it is not remembered.
  bool isSingleTut = true;
  Ref<ITutLearner> tutLearner;
};

// A step that is its own learner, because it watches what the player acts on.
class AbstractTutSelfLearner : public BaseTut, public ITutLearner {
 public:
  void FireOnLearningCompleted(TUT_TYPE type) override { OnLearningCompleted(this, type); }
};

// Steps that follow one another, each on its own screen.
class TutChain : public Component {
 public:
  void Describe(Fields& fields) override;

  // Empty once the last has been passed.
  Ref<BaseTut> GetCurrentTut() const { return IsLastTut() ? Ref<BaseTut>() : tuts[currentTutIndex]; }
  bool IsLastTut() const { return currentTutIndex >= std::ssize(tuts); }
  bool hasTuts() const { return !tuts.empty(); }
  void ResetTuts() { currentTutIndex = 0; }

  // It is not saved: a chain that was left half way starts again with the scene.
  int currentTutIndex = 0;

 private:
  std::vector<Ref<BaseTut>> tuts;
};
