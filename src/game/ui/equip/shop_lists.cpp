/*
 * Fills the cells of the shop's grids and of the pop-up gun list, and turns taps into positions.
 * Showing the gun list sets its handlers, destroys the old cells and creates new ones, which are
 * filled by their Index from the guns held beside the list. The pop-up panel places its pointer
 * and leaves the rest to that list.
 */
#include "game/ui/equip/shop_lists.h"

void ListWeaponItem::Describe(Fields& fields) {
  ListItemBase::Describe(fields);
  fields.Required("_image", _image);
  fields.Required("_background", _background);
  fields.Required("_weaponLevel", _weaponLevel);
  fields.Optional("_title", _title);
  price.Describe(fields);
  fields.Required("normalBackground", normalBackground);
  fields.Required("selectedBackground", selectedBackground);
  fields.Required("lockedBackground", lockedBackground);
}

void ListWeaponItem::SetRecord(const BaseInfor& infor, const Sprite& sprite, const Sprite& lockedSprite) {
  _image->Show(sprite, infor.isUnlock, lockedSprite);
  SetStarLevel(GearStats::LevelFill(infor));
  // The bar's parent is switched, so whatever else sits under that parent appears and vanishes
  // with the bar.
  _weaponLevel->Object().Parent()->SetActive(infor.isUnlock);
  price.Show(infor.isUnlock ? ZxCoin() : infor.costToUnlock);
  if (_title) _title->text = infor.title;
}

void ListWeaponItem::SetItemSelected(bool isSelected, bool isUnlock) {
  // Selection wins over the lock: a chosen item gets selectedBackground even while it is locked.
  _background->sprite = isSelected ? selectedBackground : isUnlock ? normalBackground : lockedBackground;
}

void ListShopWeaponController::Describe(Fields& fields) {
  ListShopController::Describe(fields);
  fields.State("ak47Object", ak47Object);
}

void ListShopWeaponController::FillCell(AddComponent::ListItemBase& row) {
  ListShopController::FillCell(row);
  // Set on each fill, because Show destroys the cells and the reference must move to the new one.
  if (row.Index == 1) ak47Object = row.Object();
}

void ListEquipWeaponController::Describe(Fields& fields) {
  fields.Required("_list", _list);
  fields.Required("_listItem", _listItem);
  fields.Required("clearEquipSprite", clearEquipSprite);
}

void ListEquipWeaponController::Show() {
  _list->onItemLoaded = {this, &ListEquipWeaponController::FillCell};
  _list->onItemSelected = {this, &ListEquipWeaponController::OnCellTapped};
  _list->Destroy();
  // Three guns make four cells: cell 0 clears the slot, and cells 1 to 3 hold guns 0 to 2.
  _list->Create(static_cast<int>(weaponList.size()) + 1, _listItem);
  _list->Object().SetActive(true);
}

void ListEquipWeaponController::FillCell(AddComponent::ListItemBase& row) {
  auto& cell = dynamic_cast<ListWeaponItem&>(row);
  cell.SetImage(cell.Index == 0 ? clearEquipSprite : weaponList.at(cell.Index - 1)->displaySprites.equipSprite);
}

void ListEquipWeaponController::OnCellTapped(AddComponent::ListItemBase& cell) {
  if (cell.Index == 0) return onClearEquip();
  // The shift by one is undone here, so a tap on cell 3 reports gun 2.
  onWeaponSelected(cell.Index - 1, *weaponList.at(cell.Index - 1));
}

void FloatingEquipPanel::Describe(Fields& fields) {
  fields.Required("indicator", indicator);
  fields.Required("listEquipWeaponController", listEquipWeaponController);
}

void FloatingEquipPanel::Show(Vec2 position) {
  Object().SetActive(true);
  // Only x follows the given position; the pointer keeps its own height.
  indicator->SetPosition({position.x, indicator->Position().y});
  listEquipWeaponController->Show();
}

void FloatingEquipPanel::Show(Vec2 position, std::vector<std::shared_ptr<BaseWeaponInfor>> weaponList) {
  // The guns go in first, since the other Show builds the cells from them.
  listEquipWeaponController->weaponList = std::move(weaponList);
  Show(position);
}
