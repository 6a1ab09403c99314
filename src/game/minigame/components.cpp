#include "game/minigame/halloween_panel.h"
#include "game/minigame/reward_manager.h"

void RegisterMiniGameComponents() { RegisterComponents<HalloweenPanel, minigame::RewardManager>(); }
