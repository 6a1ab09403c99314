/*
 * Maps pack ids to gold and rubies and credits them. Both PackButton and the first-time dialog go
 * through OnCompletePurchaseItem, which looks up the contents, marks the first-time pack as taken
 * in the save and adds the coins.
 */
#include "game/progression/in_app_purchase_manager.h"

#include <map>

#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"

namespace InAppPurchaseManager {

std::optional<ZxCoin> ContentsOf(std::string_view pack) {
  static const std::map<std::string_view, ZxCoin> kCatalogue{
      {PRODUCT_GOLD_20K, {.gold = 20'000}},
      {PRODUCT_GOLD_50K, {.gold = 50'000}},
      {PRODUCT_GOLD_200K, {.gold = 200'000}},
      {PRODUCT_RUBY_20, {.ruby = 20}},
      {PRODUCT_RUBY_100, {.ruby = 100}},
      {PRODUCT_RUBY_1K, {.ruby = 1'000}},
      {PRODUCT_COMBO_G2M_R5K, {.gold = 2'000'000, .ruby = 5'000}},
      {PRODUCT_COMBO_G5M_R20K, {.gold = 5'000'000, .ruby = 20'000}},
  };
  // Kept out of the static map, which is built once and would freeze these amounts; here each call
  // reads the current remote settings.
  if (pack == PRODUCT_FIRST_TIME_PURCHASE) {
    const RemoteValues& remote = RemoteSettingsConfig::Values();
    return ZxCoin{remote.FirstTimePurchaseGolds, remote.FirstTimePurchaseRuby};
  }
  const auto found = kCatalogue.find(pack);
  return found == kCatalogue.end() ? std::nullopt : std::optional(found->second);
}

void OnCompletePurchaseItem(std::string_view pack) {
  Log::Info("-OnCompletePurchaseItem-");
  const std::optional<ZxCoin> contents = ContentsOf(pack);
  // Ids without contents, such as the reserved ones, end here with a log line and no credit.
  if (!contents) return Log::Info("Unrecognized productId \"{}\"", pack);
  if (pack == PRODUCT_FIRST_TIME_PURCHASE) {
    // Checked before the credit, so the saved flag limits this pack to one grant.
    if (HasTakenFirstTimePack()) return;
    PlayerPrefsManager::SetInt(PRODUCT_FIRST_TIME_PURCHASE, 1);
  }
  MoneySystem::Instance().AddZxCoin(*contents);
}

bool HasTakenFirstTimePack() { return PlayerPrefsManager::GetInt(PRODUCT_FIRST_TIME_PURCHASE) > 0; }

}  // namespace InAppPurchaseManager

void PackButton::Describe(Fields& fields) {
  fields.Required("pack", pack);
  contents.Describe(fields);
  fields.Method("Take", &PackButton::Take);
}

// An id without contents makes value() throw, so a button set up with a wrong pack fails at its
// start.
void PackButton::OnStart() { contents.Show(InAppPurchaseManager::ContentsOf(pack).value()); }
