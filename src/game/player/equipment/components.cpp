/*
 * Registers the components of the player's equipment: the store and its neighbours first, then the
 * upgraders of weapons, thrown items and the hero.
 */
#include "game/player/equipment/equipments_store.h"
#include "game/player/equipment/player_equipment_container.h"
#include "game/player/equipment/player_equipments_manager.h"

void RegisterEquipmentComponents() {
  RegisterComponents<EquipmentsStore, PlayerEquipmentsManager, PlayerEquipmentContainer, FixedLoadout>();
  RegisterComponents<GeneralWeaponUpgrader, M4A1Upgrader, AK47Upgrader, MiniGunUpgrader, ShotGunUpgrader,
                     RocketLaucherUpgrader, ChainsawUpgrader, BladeGunUpgrader, FlameGunUpgrader, BarretM82A1Upgrader,
                     AnacondaUpgrader>();
  // MeteorItemUpgrader is registered with the grenades but is not a BaseItemUpgrader, so the
  // store's search for that family does not find it.
  RegisterComponents<NormalGrenadeUpgrader, IceGrenadeUpgrader, FireGrenadeUpgrader, MeteorItemUpgrader>();
  RegisterComponents<HealthUpgrader, ShieldUpgrader, ReloadingTimeUpgrader, BaseBonusAttributeUpgrader, BarrierUpgrader,
                     FlashLightUpgrader, NightVisionUpgrader>();
}
