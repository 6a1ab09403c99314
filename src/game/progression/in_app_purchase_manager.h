#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/money_system.h"
#include "game/ui/widgets/amounts.h"

// The catalogue of currency packs. Taking a pack credits it at once; there is no payment step.
namespace InAppPurchaseManager {

inline constexpr char PRODUCT_GOLD_20K[] = "gold_20k";
inline constexpr char PRODUCT_GOLD_50K[] = "gold_50k";
inline constexpr char PRODUCT_GOLD_200K[] = "gold_200k";
inline constexpr char PRODUCT_RUBY_20[] = "ruby_20";
inline constexpr char PRODUCT_RUBY_100[] = "ruby_100";
inline constexpr char PRODUCT_RUBY_1K[] = "ruby_1k";
inline constexpr char PRODUCT_COMBO_G2M_R5K[] = "combo_g2m_r5k";
inline constexpr char PRODUCT_COMBO_G5M_R20K[] = "combo_g5m_r20k";
// Also the key under which the save remembers that it was taken.
inline constexpr char PRODUCT_FIRST_TIME_PURCHASE[] = "first_time_purchase";
// Reserved: they hold nothing.
inline constexpr char PRODUCT_GOLD_1K[] = "gold_1k";
inline constexpr char PRODUCT_POWER_SLOT_1[] = "power_slot_1";
inline constexpr char PRODUCT_POWER_SLOT_2[] = "power_slot_2";

// Empty for an id that is not in the catalogue.
std::optional<ZxCoin> ContentsOf(std::string_view pack);
// The first-time pack grants nothing a second time.
void OnCompletePurchaseItem(std::string_view pack);
bool HasTakenFirstTimePack();

}  // namespace InAppPurchaseManager

// Shows what one pack holds. Bind a button to `Take`.
class PackButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void Take() { InAppPurchaseManager::OnCompletePurchaseItem(pack); }

 private:
  void OnStart() override;

  std::string pack;
  CoinRows contents;
};
