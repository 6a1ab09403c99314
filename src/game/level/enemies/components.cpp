#include "engine/scene/component.h"

void RegisterEnemyComponents() {}
