#include "engine/scene/component.h"

void RegisterBossComponents() {}
