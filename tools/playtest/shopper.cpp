/*
 * Handles quests, purchases and equipment between levels by tapping through the menus, while
 * reading prices, levels and ownership straight from the game's records. Shop asks Wishes what is
 * affordable, buys the cheapest through Buy and asks again until nothing is left. Shopping and
 * equipping address items by their position in the records, which serves as the index in the
 * on-screen grid too, and need the equip menu to be open.
 */
#include "playtest/shopper.h"

#include "game/core/player_prefs_manager.h"
#include "game/player/equipment/player_equipments_manager.h"
#include "game/progression/quests/game_quest_manager.h"
#include "game/progression/quests/quest_menu.h"
#include "game/ui/equip/equip_menu.h"
#include "game/ui/framework/menu_manager.h"
#include "game/ui/map/main_menu.h"
#include "playtest/level_commands.h"
#include "playtest/reference_player.h"

namespace playtest {
namespace {

constexpr int kMostQuestMoves = 100;
constexpr double kSecondsBetweenMoves = 0.5;

// A page of the equip screen: its tab, and the fields that hold its grid and its detail panel.
struct Page {
  int tab;
  const char* grid;
  const char* detail;
};
constexpr Page kGuns{0, "weaponListPanel", "weaponDetailPanel"};
constexpr Page kGrenades{1, "itemListPanel", "itemDetailPanel"};
constexpr Page kPowerUps{2, "powerUpListPanel", "powerUpDetailPanel"};

struct Offer {
  Page page;
  int position;
  std::string title;
  ZxCoin price;
};

template <class T>
const auto& RecordsIn() {
  // Includes inactive objects, so the records of a page can be read without opening its tab.
  return EquipMenu::Instance()->Object().GetComponentInChildren<T>(Inactive::Include)->records;
}

std::vector<int> OwnedGuns() {
  const auto& guns = RecordsIn<ListShopWeaponController>();
  std::vector<int> positions;
  for (int i = 0; i < std::ssize(guns); ++i) {
    if (guns[i]->isUnlock) positions.push_back(i);
  }
  return positions;
}

// Needs at least one unlocked gun. Positions ascend, so the last owned one is the newest, and the
// gun after it, if there is one, is still locked.
std::vector<Offer> Wishes(bool isStuck) {
  std::vector<Offer> offers;
  const auto wish = [&](const Page& page, int position, const BaseInfor& item) {
    // An unlocked item is offered for its next level until it reaches the highest, except a
    // power-up, which is bought just once, to unlock it.
    if (item.isUnlock && (page.tab == kPowerUps.tab || item.level >= item.maxLevel)) return;
    offers.push_back({page, position, item.title, item.isUnlock ? item.cost : item.costToUnlock});
  };
  const auto& guns = RecordsIn<ListShopWeaponController>();
  const auto& grenades = RecordsIn<ListShopItemController>();
  const auto& powerUps = RecordsIn<ListShopPowerUpController>();
  const int newest = OwnedGuns().back();
  wish(kGuns, newest, *guns[newest]);
  if (newest + 1 < std::ssize(guns)) wish(kGuns, newest + 1, *guns[newest + 1]);
  if (!isStuck) {
    for (int i = 0; i < std::ssize(grenades); ++i) wish(kGrenades, i, *grenades[i]);
    for (int i = 0; i < std::ssize(powerUps); ++i) wish(kPowerUps, i, *powerUps[i]);
  }
  // A price can ask for gold and rubies, and the wallet must cover both.
  std::erase_if(offers, [](const Offer& offer) {
    const MoneySystem& wallet = MoneySystem::Instance();
    return offer.price.gold > wallet.GetCurrentGolds() || offer.price.ruby > wallet.GetCurrentRubys();
  });
  return offers;
}

void Select(Driver& driver, const Page& page, int position) {
  driver.Tap(Target::Path(fmt::format("EquipMenu.equipTabs[{}]", page.tab)));
  driver.Tap(Target::Path(fmt::format("EquipMenu.{}._grid._itemsList[{}]", page.grid, position)));
}

void Buy(Driver& driver, const Offer& offer) {
  const int goldBefore = MoneySystem::Instance().GetCurrentGolds();
  Select(driver, offer.page, offer.position);
  driver.Tap(Target::Path(fmt::format("EquipMenu.{}.btnUpgrade", offer.page.detail)));
  driver.Tap(Target::Path("UpgradeDialog.btnOK"));
  // Gives the purchase time to go through before the gold is counted again.
  driver.Wait(kSecondsBetweenMoves);
  const int paid = goldBefore - MoneySystem::Instance().GetCurrentGolds();
  if (paid != offer.price.gold) throw Failure(fmt::format("{} cost {}, not {}", offer.title, paid, offer.price.gold));
}

}  // namespace

// Makes one move a turn: back towards the main menu, into the quests, or a claim. A tap that
// achieves nothing is tried again next turn, and after 100 moves with quests still owed it fails.
void ClaimQuests(Driver& driver) {
  for (int moves = 0; GameQuestManager::Instance()->GetCompletedQuestCount() > 0; ++moves) {
    if (moves == kMostQuestMoves) throw Failure("found no way to claim a quest");
    driver.Wait(kSecondsBetweenMoves);
    // A hint leads somewhere else, and the quests can wait.
    if (ReferencePlayer::HintButton()) return;
    const auto front = MenuManager::Instance()->FrontScreen();
    if (!front.As<MainMenu>() && !front.As<QuestMenu>()) {
      driver.Back();
      continue;
    }
    TapIfInReach(driver, front.As<MainMenu>() ? Target::Label("QUESTS") : Target::Path("ListQuestItem._claim"));
  }
}

std::vector<std::string> Shop(Driver& driver, bool isStuck) {
  std::vector<std::string> bought;
  // The wishes are worked out afresh after a purchase, because it changes the wallet, the item's
  // next price and perhaps which gun is newest.
  for (auto offers = Wishes(isStuck); !offers.empty(); offers = Wishes(isStuck)) {
    // Compares gold alone, so an offer priced in rubies only counts as zero and goes first. On a
    // tie the earlier offer wins, which puts guns ahead of grenades.
    const Offer cheapest = std::ranges::min(offers, {}, [](const Offer& offer) { return offer.price.gold; });
    Buy(driver, cheapest);
    bought.push_back(cheapest.title);
  }
  return bought;
}

void EquipNewestGuns(Driver& driver) {
  constexpr int kFreeSlots = 2;
  std::vector<int> owned = OwnedGuns();
  // The first owned gun is the starter, which is left as it is.
  owned.erase(owned.begin());
  // The oldest come first, so a slot is free by the time that it is needed.
  for (int i = 0; i < std::ssize(owned); ++i) {
    const WEAPON_TYPE type = RecordsIn<ListShopWeaponController>()[owned[i]]->type;
    // With guns 1, 2 and 3 left, 2 and 3 are wanted and 1 is taken off if equipped. With a single
    // gun left the bound is 1 - 2 = -1, so it is wanted; the signed size makes this work.
    const bool isWanted = i >= std::ssize(owned) - kFreeSlots;
    // The same button equips and removes, so a gun that is already as it should be must not be
    // tapped.
    if (isWanted == (std::ranges::count(PlayerPrefsManager::GetEquipedWeapon(), type) > 0)) continue;
    Select(driver, kGuns, owned[i]);
    driver.Tap(Target::Path("EquipMenu.weaponDetailPanel.btnEquip"));
  }
}

std::string DescribeLoadout() {
  std::vector<std::string> guns;
  for (const WEAPON_TYPE type : PlayerPrefsManager::GetEquipedWeapon()) {
    const int level = FindFirst<PlayerEquipmentsManager>()->GetWeaponUpgrader(type)->CurrentLevel();
    guns.push_back(fmt::format("{}+{}", EnumName(type), level));
  }
  return fmt::format("{}", fmt::join(guns, " "));
}

}  // namespace playtest
