#include "engine/scene/component.h"

void RegisterHudComponents() {}
