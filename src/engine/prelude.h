#pragma once

// What nearly every component needs. Drawing, UI, sound, physics, tweens and animation have headers of their own.

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
