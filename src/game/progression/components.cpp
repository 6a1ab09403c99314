#include "game/progression/first_time_offer.h"
#include "game/progression/in_app_purchase_manager.h"

void RegisterProgressionComponents() {
  RegisterComponents<PackButton, FirstTimePurchasePanel, FirstTimePurchaseCountDownController, PurchaseDialog>();
}
