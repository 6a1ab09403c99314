/*
 * Hands the engine's own component types to RegisterComponents as template arguments, in batches
 * of related types. Nothing is discovered automatically: a new engine component is registered here
 * only once its type is added to one of the lists, with its header included above.
 */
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
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

void RegisterEngineComponents() {
  RegisterComponents<Camera, SpriteRenderer, RigRenderer, ParticleSystem>();
  RegisterComponents<SortingGroup, SpriteMask, Lighting, Light, GlitchEffect, GrayscaleEffect, AudioSource>();
  // Only the concrete colliders are listed. Collider has a pure virtual WorldShape, so no plain
  // Collider can exist.
  RegisterComponents<Animator, Skeleton, WaypointPath, BoxCollider, CircleCollider>();
  RegisterComponents<Canvas, CanvasGroup, ClipRect, Image, Text, Button, Toggle, Slider, TextInput, ScrollView>();
  RegisterComponents<RowLayout, ColumnLayout, GridLayout, TableLayout>();
}
