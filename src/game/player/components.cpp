#include "engine/scene/component.h"

void RegisterPlayerComponents() {}
