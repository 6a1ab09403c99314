#include "engine/scene/component.h"

void RegisterLevelComponents() {}
