/*
 * Registers the component classes of the core folder by type, in one function that takes no input
 * and keeps no state of its own. The calls are grouped roughly by purpose: services, notices,
 * remote settings, scenes and cameras first, then the effects. A component class added to these
 * headers needs a place in one of the lists to be registered here.
 */
#include "game/core/camera/camera_aspect_fix.h"
#include "game/core/camera/camera_drag_mover.h"
#include "game/core/camera/camera_shake.h"
#include "game/core/effects/decorations.h"
#include "game/core/effects/following.h"
#include "game/core/effects/particle_effects.h"
#include "game/core/effects/random_animators.h"
#include "game/core/effects/self_despawning.h"
#include "game/core/finder.h"
#include "game/core/localization.h"
#include "game/core/notice.h"
#include "game/core/pool/object_pool.h"
#include "game/core/pool/spawner_manager.h"
#include "game/core/remote/remote_server.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/core/remote/remote_settings_manager.h"
#include "game/core/scenes/loading_controller.h"
#include "game/core/scenes/scene_starters.h"
#include "game/core/sound/sound_manager.h"

void RegisterCoreComponents() {
  RegisterComponents<Finder, ObjectPool, SpawnerManager, SoundManager, LocalizedTextItem>();
  RegisterComponents<NoticeCard, SaveReporter>();
  RegisterComponents<RemoteSettingsConfig, RemoteSettingsManager, RemoteServerSelf>();
  RegisterComponents<LoadingController, LoadingMenu, SplashController, MenuSceneManager, MainMenuIntentHandler>();
  // CameraDragMover gets its drags from a CanvasUIEvents on the picture, so the two are listed
  // together.
  RegisterComponents<CameraShake, CameraAspectFix, KTCameraAspectFix, CameraDragMover, CanvasUIEvents>();

  RegisterComponents<AutoDestroy, AutoRespawnByPool, AutoDestructParticle, AutoDestructParticleWithLight>();
  // The variants with a light are named classes derived from the WithLight template, and are
  // listed beside the plain effects they extend.
  RegisterComponents<AutoDisableAnimator, AutoDisableAnimatorWithLight, LightTwinkle>();
  RegisterComponents<ParticleExtension, ParticleLightExtension, AutoDetachParticle, ParticleDetacher, SmokeEmiter>();
  RegisterComponents<AttachComponent, AutoRotateToPlayer>();

  // RandomDoSomeThing does nothing by itself; its three subclasses, here and on the next line,
  // supply the action.
  RegisterComponents<AnimatorSequencePlay, RandomDoSomeThing, RandomPlayLockStageAnimations>();
  RegisterComponents<RandomPlaySkeletonGraphicAnimation, RandomPlayAnimationControl, RandomSizeOverTimeParticle>();
  RegisterComponents<ScrollBackGround, RotateSceneObject, SortingLayerUtility, AlienFlyEffectScript, SetWorldScale>();
}
