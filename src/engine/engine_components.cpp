#include "engine/engine_components.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

void RegisterEngineComponents() { RegisterComponents<Camera, SpriteRenderer>(); }
