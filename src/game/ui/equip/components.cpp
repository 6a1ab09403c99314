#include "engine/scene/component.h"

void RegisterEquipScreenComponents() {}
