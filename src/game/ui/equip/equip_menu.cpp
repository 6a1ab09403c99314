/*
 * Runs one screen in two modes, shop and equip, for buying gear, picking guns and starting a
 * level. The static openers store mode, stage and level on the single instance before they open
 * it. OnStart stocks the power-up list, clears the slots and fills them from saved or owned gear;
 * from then on, lists, panels and slots refer to an item by its list position. selectedWeaponList
 * and equipedPowerUpInforList hold what is equipped, and each change to them is written to the
 * player prefs. OnStartGame turns them into a loadout and starts the routine that loads the level.
 */
#include "game/ui/equip/equip_menu.h"

#include "engine/animation/animator.h"
#include "game/core/game_config.h"
#include "game/core/helpers/text.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/scenes/scene_loader.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/string_constant.h"
#include "game/player/equipment/equipments_store.h"
#include "game/player/equipment/player_equipments_manager.h"
#include "game/progression/daily_bonus_menu.h"
#include "game/progression/first_time_offer.h"
#include "game/services/one_tracker.h"
#include "game/ui/equip/upgrade_offers.h"
#include "game/ui/framework/dialog_menu.h"

namespace {

using Slots = std::vector<Ref<EquipSlot>>;

constexpr float kStartDelay = 0.1f;

// Null when no slot in the row holds that list position.
Ref<EquipSlot> SlotOf(const Slots& slots, int position) {
  const auto found = std::ranges::find(slots, position, [](const Ref<EquipSlot>& slot) { return slot->ItemIndex(); });
  return found == slots.end() ? nullptr : *found;
}

// An empty slot has the index -1, so a search for -1 finds the first free one, or null when the
// row is full.
Ref<EquipSlot> FirstEmpty(const Slots& slots) { return SlotOf(slots, -1); }

// A null slot is ignored, so callers pass a search result straight in: an item that is not in the
// row, or finds no room there, changes nothing.
template <class T>
void ShowIn(Ref<EquipSlot> slot, const ListShopController<T>& grid, int position) {
  if (slot) slot->Active(position, grid.At(position), GearPicture::EquipSprite(grid.At(position).displaySprites));
}

// Keeps the order of the records and leaves out the locked ones.
template <class T>
auto OwnedTypes(const std::vector<std::shared_ptr<T>>& records) {
  std::vector<decltype(T::type)> types;
  for (const auto& infor : records) {
    if (infor->isUnlock) types.push_back(infor->type);
  }
  return types;
}

template <class T>
bool Contains(const std::vector<T>& list, T value) {
  return std::ranges::find(list, value) != list.end();
}

void ShowNotice(const char* message) { DialogBuilder().SetTitle("NOTICE").SetMessage(message).Show(); }

void PlayPurchaseSound(bool isUpgrade) {
  isUpgrade ? SoundManager::Instance()->PlaySoundUpgradeSuccess() : SoundManager::Instance()->PlaySoundBuySuccess();
}

// Stage and level are taken by value because the coroutine goes on after its caller has returned.
// The selection is stored before the wait, and the scene gets the same numbers as text.
Routine StartLoadingGame(int stage, int level) {
  PlayerPrefsManager::SetSelectedStage(stage);
  PlayerPrefsManager::SetSelectedLevel(level);
  Intent intent("GamePlay");
  intent.PutExtra("stage", std::to_string(stage));
  intent.PutExtra("level", std::to_string(level));
  co_await RealSeconds(kStartDelay);
  SceneLoader::Load(intent);
}

}  // namespace

void EquipMenu::ShowShop() {
  OpenAs(true);
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_OPEN_SHOP);
}

void EquipMenu::ShowEquip() {
  OpenAs(false);
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_OPEN_EQUIP_FROM_MENU);
}

void EquipMenu::ShowEquip(int stage, int level) {
  if (stage < 1 || level < 1) return;
  OpenAs(false, stage, level);
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_OPEN_EQUIP_FROM_STAGE);
}

void EquipMenu::Describe(Fields& fields) {
  ShopScreen::Describe(fields);
  fields.Required("buttonStartGame", buttonStartGame);
  fields.Required("equipTabs", equipTabs);
  fields.Required("weaponSlots", weaponSlots);
  fields.Required("explosionSlots", explosionSlots);
  fields.Required("powerUpSlots", powerUpSlots);
  fields.Required("powerUpListPanel", powerUpListPanel);
  fields.Required("powerUpDetailPanel", powerUpDetailPanel);
  fields.Required("levelNoti", levelNoti);
  fields.Required("noLevelNoti", noLevelNoti);
  // Optional, so OnMenuBecameVisible tests it before use.
  fields.Optional("firstTimePurchasePanel", firstTimePurchasePanel);
  fields.Required("playerHealthLevel", playerHealthLevel);
  fields.Required("playerShieldLevel", playerShieldLevel);
  fields.State("isShop", isShop);
  fields.State("stage", stage);
  fields.State("level", level);
  fields.Method("OnClickButtonFreeRuby", &EquipMenu::OnClickButtonFreeRuby);
}

// The mode is set before the screen is presented, since the tutorial reads it at that moment.
void EquipMenu::OpenAs(bool asShop, int stage, int level) {
  if (!Instance()) Create(typeid(EquipMenu));
  EquipMenu& menu = *Instance();
  menu.isShop = asShop;
  // ShowEquipMenu reads the level for its badge, so it has to be stored before that call; -1
  // stands for no level.
  menu.stage = stage;
  menu.level = level;
  asShop ? menu.ShowShopMenu() : menu.ShowEquipMenu();
  Open();
}

void EquipMenu::ShowShopMenu() {
  topBarMenu->SetTitle("SHOP");
  buttonStartGame->Object().Parent()->SetActive(false);
  levelNoti->SetActive(false);
}

void EquipMenu::ShowEquipMenu() {
  topBarMenu->SetTitle("EQUIP");
  buttonStartGame->Object().Parent()->SetActive(true);
  // The two notices exclude each other: level 0 or -1 shows this one, level 1 and up shows the
  // badge.
  noLevelNoti->Object().SetActive(level < 1);
  levelNoti->SetActive(level > 0);
  // Inactive children are searched too, since the badge may just have been hidden. Without a level
  // it then holds "LEVEL -1", unseen.
  levelNoti->GetComponentInChildren<Text>(Inactive::Include)->text = fmt::format("LEVEL {}", level);
}

void EquipMenu::OnStart() {
  ShopScreen::OnStart();
  buttonStartGame->onClick.Add(this, &EquipMenu::OnStartGame);
  weaponDetailPanel->onEquipButtonHandler = {this, &EquipMenu::OnEquipWeaponHandler};
  powerUpDetailPanel->onUpgradeButtonHandler = {this, &EquipMenu::OnUpgradePowerUpButtonHandler};

  auto powerUps = playerEquipmentsManager->GetBonusAttributeList();
  // Owned power-ups are collected before those without a picture are dropped from the list, so one
  // that cannot be shown still counts towards health, shield and loadout.
  for (const auto& infor : powerUps) {
    if (infor->isUnlock) equipedPowerUpInforList.push_back(infor);
  }
  std::erase_if(powerUps, [](const auto& infor) { return !GearPicture::EquipSprite(infor->displaySprites); });
  Stock(*powerUpListPanel, std::move(powerUps), {this, &EquipMenu::OnShopPowerUpSelectedHandler});

  // Slots are emptied before anything is equipped, because the steps below look for empty ones.
  // The select delegate is passed by value, so a handler given to a list later would not reach its
  // slots.
  SetUpSlots(weaponSlots, equipTabs.at(0), weaponListPanel->onSelected);
  SetUpSlots(explosionSlots, equipTabs.at(1), itemListPanel->onSelected);
  SetUpSlots(powerUpSlots, equipTabs.at(2), powerUpListPanel->onSelected);
  EquipStoredWeapons();
  for (int position = 0; position < std::ssize(itemListPanel->records); ++position) EquipItemHandler(position);
  for (int position = 0; position < std::ssize(powerUpListPanel->records); ++position) EquipPowerUpHandler(position);
  EquipPlayerPowerUp();
  // Comes after the stored guns are equipped, since the panel's button depends on whether this gun
  // is among them.
  ShowWeaponDetail(0);
  equipTabs.front()->OnTabClick();
}

void EquipMenu::SetUpSlots(const Slots& slots, Ref<EquipTab> tab, Delegate<int> select) {
  for (const Ref<EquipSlot>& slot : slots) {
    slot->Empty();
    // A click on an empty slot still opens the tab of its row; a filled one also selects its item
    // there. The index is read at the click, so it follows later changes of the slot.
    slot->OnClick([slot, tab, select] {
      tab->OnTabClick();
      if (!slot->IsEmpty()) select(slot->ItemIndex());
    });
  }
}

void EquipMenu::OnMenuBecameVisible() {
  Menu::OnMenuBecameVisible();
  if (firstTimePurchasePanel) firstTimePurchasePanel->Check();
}

// Once a level is being loaded, the back button no longer closes the screen.
void EquipMenu::OnBackPressed() {
  if (!isLeaving) Close();
}

void EquipMenu::OnClickButtonFreeRuby() { DailyBonusMenu::Show("bank_menu"); }

void EquipMenu::ShowWeaponDetail(int position) {
  const BaseWeaponInfor& gun = weaponListPanel->At(position);
  weaponDetailPanel->Show(position, gun, IsEquiped(gun.type), position != 0);
}

// The offer stays open until the store has been paid.
void EquipMenu::ShowOffer(UpgradeDialogBuilder offer, const DisplaySprites&, int, Delegate<> buy) {
  offer.SetOnPositiveButtonClick(std::move(buy)).Show();
}

void EquipMenu::OnWeaponBought(int position, bool isUpgrade) {
  // Only a gun that sits in a slot is redrawn. One just unlocked is in none, so buying a gun does
  // not equip it.
  ShowIn(SlotOf(weaponSlots, position), *weaponListPanel, position);
  PlayPurchaseSound(isUpgrade);
}

void EquipMenu::OnItemBought(int position, bool isUpgrade) {
  // An upgraded grenade is already in its slot and is redrawn there; a new one takes the first
  // empty slot.
  isUpgrade ? ShowIn(SlotOf(explosionSlots, position), *itemListPanel, position) : EquipItemHandler(position);
  itemDetailPanel->UpgradeTime();
  PlayPurchaseSound(isUpgrade);
}

bool EquipMenu::IsEquiped(WEAPON_TYPE type) const { return Contains(selectedWeaponList, type); }

// Whatever the save holds, the hero ends up with a gun.
void EquipMenu::EquipStoredWeapons() {
  const auto& guns = weaponListPanel->records;
  // Equips the first unlocked gun that passes the test, provided a slot is free; otherwise it does
  // nothing.
  const auto equipFirst = [&](const auto& isWanted) {
    const auto gun = std::ranges::find_if(guns, [&](const auto& each) { return each->isUnlock && isWanted(*each); });
    if (gun != guns.end() && FirstEmpty(weaponSlots)) EquipWeapon(static_cast<int>(gun - guns.begin()));
  };
  // Stored types that are locked, unknown or repeated are skipped. With A and B unlocked, C locked
  // and two slots, a stored A, C, A, B equips A and then B.
  for (const WEAPON_TYPE type : PlayerPrefsManager::GetEquipedWeapon()) {
    equipFirst([&](const BaseWeaponInfor& gun) { return gun.type == type && !IsEquiped(type); });
  }
  // Reached with an empty list when nothing stored could be equipped; the first unlocked gun then
  // takes the slot.
  if (selectedWeaponList.empty()) equipFirst([](const BaseWeaponInfor&) { return true; });
}

// Works as a toggle: an equipped gun is taken out, another goes into a free slot, and a full row
// brings up a notice instead. Locked guns are ignored.
void EquipMenu::OnEquipWeaponHandler(int position) {
  const BaseWeaponInfor& gun = weaponListPanel->At(position);
  if (!gun.isUnlock) return;
  if (!IsEquiped(gun.type)) {
    return FirstEmpty(weaponSlots) ? EquipWeapon(position) : ShowNotice(StringConstant::MES_WEAPON_SLOT_FULL);
  }
  // The first slot is never emptied.
  const Ref<EquipSlot> slot = SlotOf(weaponSlots, position);
  if (slot == weaponSlots.front()) return;
  // The type has to leave the list before the announcement, which stores that list and reads the
  // gun's new state from it.
  std::erase(selectedWeaponList, gun.type);
  slot->Empty();
  AnnounceEquipChange(position);
}

// Callers make sure that the gun is not equipped yet and that a slot is free. Otherwise the list
// would hold a gun twice, or one that no slot shows.
void EquipMenu::EquipWeapon(int position) {
  selectedWeaponList.push_back(weaponListPanel->At(position).type);
  ShowIn(FirstEmpty(weaponSlots), *weaponListPanel, position);
  AnnounceEquipChange(position);
}

// Call this after selectedWeaponList has changed, for both the prefs and the event take their
// state from it. It runs for unequipping too, and for each gun restored at the start.
void EquipMenu::AnnounceEquipChange(int position) {
  const BaseWeaponInfor& gun = weaponListPanel->At(position);
  PlayerPrefsManager::SetEquipedWeapon(selectedWeaponList);
  SoundManager::Instance()->PlaySoundEquipWeapon();
  EventManager::Instance().TriggerEvent(OnWeaponEquipChange{gun, IsEquiped(gun.type)});
}

void EquipMenu::EquipItemHandler(int position) {
  if (itemListPanel->At(position).isUnlock) ShowIn(FirstEmpty(explosionSlots), *itemListPanel, position);
}

void EquipMenu::EquipPowerUpHandler(int position) {
  if (powerUpListPanel->At(position).isUnlock) ShowIn(FirstEmpty(powerUpSlots), *powerUpListPanel, position);
}

void EquipMenu::OnShopPowerUpSelectedHandler(int position) {
  powerUpListPanel->Select(position);
  powerUpDetailPanel->Show(position, powerUpListPanel->At(position));
}

void EquipMenu::OnUpgradePowerUpButtonHandler(int position) {
  // The dialog only asks; the purchase starts from its positive button.
  OfferFor(powerUpListPanel->At(position))
      .SetOnPositiveButtonClick({this, [this, position] { UpgradePowerUp(position); }})
      .Show();
}

void EquipMenu::UpgradePowerUp(int position) {
  // Checked before the store is called, so that no power-up is unlocked without a slot to go to.
  if (!FirstEmpty(powerUpSlots)) return ShowNotice("All Power Up slots are full!");
  // A copy, so what the store is given does not change along with the list's record.
  const BaseBonusAttributeInfor powerUp = powerUpListPanel->At(position);
  if (powerUp.isUnlock) return;

  // The callback holds position by reference and therefore has to run before this method returns.
  equipmentsStore->UnlockBonusAttribute(powerUp, [&](const Response& response, auto bought) {
    // When this fails, nothing is equipped. When it succeeds, the list's record must be unlocked
    // by now, because EquipPowerUpHandler reads it again.
    if (!Settle(response, bought, *powerUpListPanel, position)) return;
    powerUpDetailPanel->UpgradeTime();
    // Must come before EquipPlayerPowerUp, which stores this list and adds up its bonuses.
    equipedPowerUpInforList.push_back(bought);
    EquipPowerUpHandler(position);
    EquipPlayerPowerUp();
    PlayPurchaseSound(false);
  });
}

void EquipMenu::EquipPlayerPowerUp() {
  // The stone barricade takes the place of the first one, which keeps only its slot.
  if (Contains(OwnedTypes(equipedPowerUpInforList), BONUS_ATTRIBUTE_TYPE::BARRIER_STONE)) {
    std::erase_if(equipedPowerUpInforList,
                  [](const auto& infor) { return infor->type == BONUS_ATTRIBUTE_TYPE::BARRIER_DEFAULT; });
  }
  // Stored after the removal above, so the two barricades are not saved together.
  PlayerPrefsManager::SetEquipedBonusAttributes(OwnedTypes(equipedPowerUpInforList));

  // The totals start from the base on each call, so repeated calls do not pile up bonuses. A base
  // of 100 with bonuses of 20 and 30 shows 150.
  float playerHealth = GameConfig::Instance().defaultHealth;
  float playerShield = 0;
  for (const auto& infor : equipedPowerUpInforList) {
    playerHealth += infor->bonusHealth;
    playerShield += infor->bonusShield;
  }
  playerHealthLevel->text = TextUtil::N0(playerHealth);
  playerShieldLevel->text = TextUtil::N0(playerShield);
}

Loadout EquipMenu::ChosenLoadout() const {
  using enum BONUS_ATTRIBUTE_TYPE;
  // Grenades come from the list and not from the slots, so an owned one that found no free slot
  // still goes along. Of the two vision items exactly one is taken: night vision if owned, else
  // the flashlight.
  return {.guns = selectedWeaponList,
          .grenades = OwnedTypes(itemListPanel->records),
          .attributes = PlayerPrefsManager::GetEquipeAttributes(),
          .powerUps = OwnedTypes(equipedPowerUpInforList),
          .visionItems = {Contains(OwnedTypes(powerUpListPanel->records), NIGHT_VISION) ? NIGHT_VISION : FLASH_LIGHT}};
}

void EquipMenu::OnStartGame() {
  if (isLeaving) return;
  // The loadout is built even when no level is chosen; in that case only the notice plays its
  // animation and the screen stays.
  playerEquipmentsManager->BuildLoadout(ChosenLoadout());
  if (level < 1) return noLevelNoti->Restart("insist");
  // Set before the routine starts, so a second press during its delay cannot load the level twice.
  isLeaving = true;
  // Not the screen's own routine, which would end if another screen covered it.
  playerEquipmentsManager->StartRoutine(StartLoadingGame(stage, level));
}
