#pragma once

#include "engine/prelude.h"
#include "engine/ui/text.h"

// A place on the map that is tapped by the Button beside it, and drawn open or closed. It checks itself when it starts
// and whenever the main menu comes to the front.
class AreaBase : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

  virtual void CheckStageStatus() = 0;
  virtual void OnClickButtonSelectArea() = 0;
  virtual void OnMenuCovered() {}

  void SetActiveArea(bool enable);
  // Tappable at once, while its open look fades in.
  void OpenGradually(float seconds);
  void SetTappable(bool tappable);

 private:
  Ref<SceneObject> activeState;
  Ref<SceneObject> inActiveState;
  bool isOpen = false;
};

// The gun shop, which opens once a level has been won.
class AreaShop : public AreaBase {
  void OnStart() override;
  void CheckStageStatus() override;
  void OnClickButtonSelectArea() override;
  Routine CheckShortly();
};

// The cinema, which pays gold for a video once a level has been won. Between videos it shows a clock.
class AreaCinema : public AreaBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void CheckStageStatus() override;
  void OnClickButtonSelectArea() override;
  void ShowClock(const std::string& text);
  Routine RunClock();

  // Its parent is the plate that comes and goes with it.
  Ref<Text> clockText;
  bool isAdsRunningOut = false;
  RoutineHandle clock;
};
