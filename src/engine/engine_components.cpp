#include "engine/engine_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/rig_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/waypoint_path.h"

void RegisterEngineComponents() {
  RegisterComponents<Camera, SpriteRenderer, RigRenderer, ParticleSystem>();
  RegisterComponents<Animator, Skeleton, WaypointPath, BoxCollider, CircleCollider>();
}
