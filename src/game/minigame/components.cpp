/*
 * Registers the minigame's components, grouped roughly into play, holes, on-screen text, panels
 * and rewards.
 */
#include "game/minigame/halloween_panel.h"
#include "game/minigame/hit_texts.h"
#include "game/minigame/holes.h"
#include "game/minigame/missions.h"
#include "game/minigame/notification_end_game.h"
#include "game/minigame/sound_manager.h"
#include "game/minigame/ui_controller.h"
#include "game/minigame/weapon_controller.h"

void RegisterMiniGameComponents() {
  using namespace minigame;
  RegisterComponents<HalloweenPanel, GameManager, MissionManager, ZombieTimeMission, GiftMission, ScoreManager>();
  // Enemy and SoundManager are qualified because the using directive alone would leave a name
  // ambiguous if a global type shares it, as the SoundManager used by the waves does.
  RegisterComponents<HoleManager, HoleScript, minigame::Enemy, WeaponController, minigame::SoundManager>();
  RegisterComponents<HUDManager, HUDText, PathEx, BangTextEffect>();
  RegisterComponents<UIController, IntroPanel, PausePanel, WinLoseDialog, NotificationEndGame>();
  RegisterComponents<RewardManager, RewardPanel, GiftBox, GoldReward, RubyReward, HealthReward, MoneyReward,
                     WeaponReward, ReceiveRewardMenu>();
}
