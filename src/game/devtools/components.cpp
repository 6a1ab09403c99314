#include "engine/scene/component.h"

void RegisterDevToolComponents() {}
