/*
 * Keeps a button's label in step with the player's attack mode, refreshing it at the start and
 * after each click.
 */
#include "game/ui/hud/in_game_ui_handler.h"

#include "engine/ui/text.h"
#include "game/player/player_controller.h"

void InGameUIHandler::Describe(Fields& fields) {
  fields.Required("grenadeButton", grenadeButton);
  fields.Optional("grenadeTxt", grenadeTxt);
  fields.Optional("gunTxt", gunTxt);
}

Routine InGameUIHandler::Begin() {
  co_await EndOfFrame();
  player = FindWithTag("Player");
  grenadeButton->onClick.Add(this, [this] {
    // Runs before the label is refreshed, so that a mode changed by the listener is the one shown.
    OnGrenadeButtonClicked();
    UpdateLabel();
  });
  UpdateLabel();
}

void InGameUIHandler::UpdateLabel() {
  if (!player) return;
  const bool hasGrenade = player->GetComponent<PlayerController>()->attackMode == ATTACK_MODE::GRENADE;
  grenadeButton->Object().GetComponentInChildren<Text>()->text = hasGrenade ? grenadeTxt : gunTxt;
}
