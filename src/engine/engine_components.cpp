#include "engine/engine_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "engine/render/rig_renderer.h"
#include "engine/render/screen_effects.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/waypoint_path.h"

void RegisterEngineComponents() {
  RegisterComponents<Camera, SpriteRenderer, RigRenderer, ParticleSystem>();
  RegisterComponents<SortingGroup, SpriteMask, Lighting, Light, GlitchEffect, GrayscaleEffect, AudioSource>();
  RegisterComponents<Animator, Skeleton, WaypointPath, BoxCollider, CircleCollider>();
}
