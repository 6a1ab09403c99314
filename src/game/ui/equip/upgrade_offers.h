#pragma once

#include "game/player/equipment/item_records.h"
#include "game/ui/framework/upgrade_dialog.h"

// What the upgrade dialog shows for an item, short of what its button does: an owned item against its next level, and
// any other on its own.
UpgradeDialogBuilder OfferFor(const BaseWeaponInfor& gun, const BaseWeaponInfor* next);
UpgradeDialogBuilder OfferFor(const BaseItemInfor& grenade, const BaseItemInfor* next);
// Always to unlock.
UpgradeDialogBuilder OfferFor(const BaseBonusAttributeInfor& powerUp);
