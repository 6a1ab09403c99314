#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/signal.h"

// The steps of the tutorial. Their names are part of the save.
enum class TUT_TYPE {
  STAGE_BUTTON,
  SHOP_BUTTON,
  EQUIP_BUTTON,
  LEVEL_BUTTON,
  UPGRADE_BUTTON,
  START_BUTTON,
  AK47_BUTTON,
  UNLOCK_BUTTON,
  RESCUE_BUTTON,
  BUY_BUTTON,
  USE_WEAPON,
  USE_GRENADE,
  INTRO1,
  SWITCHING_GUN,
  VISION_ON_OFF,
  NONE,
};
ENUM_NAMES(TUT_TYPE, STAGE_BUTTON, SHOP_BUTTON, EQUIP_BUTTON, LEVEL_BUTTON, UPGRADE_BUTTON, START_BUTTON, AK47_BUTTON,
           UNLOCK_BUTTON, RESCUE_BUTTON, BUY_BUTTON, USE_WEAPON, USE_GRENADE, INTRO1, SWITCHING_GUN, VISION_ON_OFF,
           NONE)

// Whatever the player acts on to learn a step. The step sets the callback while it waits, and clears it when it is
// done.
class ITutLearner {
 public:
  virtual ~ITutLearner() = default;
  virtual void FireOnLearningCompleted(TUT_TYPE type) = 0;

  Delegate<Ref<ITutLearner>, TUT_TYPE> OnLearningCompleted;
};
