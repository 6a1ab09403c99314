#pragma once

#include "engine/scene/scene_object.h"

// Nothing at or below this object is seen or touched outside its WorldRect.
class ClipRect : public Component {};
