#include "engine/scene/component.h"

void RegisterCoreComponents() {}
