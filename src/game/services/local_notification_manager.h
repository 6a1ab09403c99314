#pragma once

#include "engine/scene/component.h"

// Schedules the two reminders that call the player back.
class LocalNotificationManager : public Component {
  void OnStart() override;
};
