#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/ui/button.h"

// A button whose label says whether the hero holds a gun or a grenade.
class InGameUIHandler : public Component {
 public:
  void Describe(Fields& fields) override;

  Delegate<> OnGrenadeButtonClicked;

 private:
  void OnStart() override { StartRoutine(Begin()); }
  Routine Begin();
  void UpdateLabel();

  Ref<Button> grenadeButton;
  std::string grenadeTxt = "Grenade";
  std::string gunTxt = "Gun";
  Ref<SceneObject> player;
};
