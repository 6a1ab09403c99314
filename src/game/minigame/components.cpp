#include "engine/scene/component.h"

void RegisterMiniGameComponents() {}
