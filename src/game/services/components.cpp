#include "engine/scene/component.h"

void RegisterServiceComponents() {}
