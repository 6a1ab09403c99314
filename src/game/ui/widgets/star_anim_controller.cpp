/*
 * Pairs the star's landing animation with its sound in Play, while Reset puts it back to rest
 * silently.
 */
#include "game/ui/widgets/star_anim_controller.h"

#include "engine/animation/animator.h"
#include "game/core/sound/sound_manager.h"

void StarAnimController::Play() {
  GetComponent<Animator>()->Play("star_anim_01");
  SoundManager::Instance()->PlaySoundStar();
}

void StarAnimController::Reset() { GetComponent<Animator>()->Play("star_default"); }
