#include "engine/scene/component.h"

void RegisterEquipmentComponents() {}
