/*
 * Registers the components of the whole game by calling one function for each group. The functions
 * are declared here and not in headers, so a new group needs a declaration as well as a call, and
 * linking fails if its definition is absent.
 */
#include "game/game.h"

// Each is defined in its folder's components.cpp.
void RegisterCoreComponents();
void RegisterLevelComponents();
void RegisterEnemyComponents();
void RegisterPlayerComponents();
void RegisterEquipmentComponents();
void RegisterBossComponents();
void RegisterServiceComponents();
void RegisterMenuComponents();
void RegisterEquipScreenComponents();
void RegisterHudComponents();
void RegisterProgressionComponents();
void RegisterMiniGameComponents();
void RegisterDevToolComponents();

void RegisterGameComponents() {
  RegisterCoreComponents();
  RegisterLevelComponents();
  RegisterEnemyComponents();
  RegisterPlayerComponents();
  RegisterEquipmentComponents();
  RegisterBossComponents();
  RegisterServiceComponents();
  RegisterMenuComponents();
  RegisterEquipScreenComponents();
  RegisterHudComponents();
  RegisterProgressionComponents();
  RegisterMiniGameComponents();
  RegisterDevToolComponents();
}
