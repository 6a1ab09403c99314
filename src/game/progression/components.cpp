#include "engine/scene/component.h"

void RegisterProgressionComponents() {}
