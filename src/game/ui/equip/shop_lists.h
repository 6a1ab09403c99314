#pragma once

#include <memory>

#include "engine/ui/text.h"
#include "game/ui/equip/gear_picture.h"
#include "game/ui/equip/gear_stats.h"
#include "game/ui/widgets/amounts.h"
#include "game/ui/widgets/grid.h"
#include "game/ui/widgets/list.h"

// One cell of the shop's grids: an item's picture, and its level or else its price, on a background that says whether
// it is chosen or locked.
class ListWeaponItem : public AddComponent::ListItemBase {
 public:
  void Describe(Fields& fields) override;

  void SetImage(const Sprite& sprite) { _image->Show(sprite); }
  void SetRecord(const BaseInfor& infor, const Sprite& sprite, const Sprite& lockedSprite);
  void SetItemSelected(bool isSelected, bool isUnlock);
  void SetStarLevel(float fill) { _weaponLevel->fill = fill; }

 private:
  Ref<GearPicture> _image;
  Ref<Image> _background;
  Ref<Image> _weaponLevel;
  Ref<Text> _title;
  CoinRows price;
  Sprite normalBackground;
  Sprite selectedBackground;
  Sprite lockedBackground;
};

// Fills a grid with a cell for each record, and reports taps. Its screen decides which is selected.
template <class T>
class ListShopController : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("_grid", _grid);
    fields.Required("_listItem", _listItem);
    fields.State("selectedIndex", selectedIndex);
  }

  // Makes the cells anew.
  void Show() {
    _grid->onItemLoaded = {this, &ListShopController::FillCell};
    _grid->onItemSelected = {this, &ListShopController::OnCellTapped};
    _grid->Destroy();
    _grid->Create(static_cast<int>(records.size()), _listItem);
    _grid->Object().SetActive(true);
  }
  void NotifyDataSetChange() { _grid->NotifyDataSetChange(); }
  void Select(int position) {
    selectedIndex = position;
    NotifyDataSetChange();
  }
  const T& At(int position) const { return *records.at(position); }
  Ref<Grid> GetList() const { return _grid; }

  std::vector<std::shared_ptr<T>> records;
  // With the cell's position.
  Delegate<int> onSelected;

 protected:
  virtual Sprite PictureOf(const DisplaySprites& set) const { return GearPicture::ShopSprite(set); }
  virtual void FillCell(AddComponent::ListItemBase& row) {
    auto& cell = dynamic_cast<ListWeaponItem&>(row);
    const T& infor = At(cell.Index);
    cell.SetItemSelected(cell.Index == selectedIndex, infor.isUnlock);
    cell.SetRecord(infor, PictureOf(infor.displaySprites), infor.displaySprites.equipSpriteLocked);
  }

 private:
  void OnCellTapped(AddComponent::ListItemBase& cell) { onSelected(cell.Index); }

  Ref<Grid> _grid;
  Template _listItem;
  int selectedIndex = 0;
};

class ListShopWeaponController : public ListShopController<BaseWeaponInfor> {
 public:
  void Describe(Fields& fields) override;

  // The second gun's cell, at which the tutorial points.
  Ref<SceneObject> ak47Object;

 private:
  Sprite PictureOf(const DisplaySprites& set) const override { return GearPicture::EquipSprite(set); }
  void FillCell(AddComponent::ListItemBase& row) override;
};

class ListShopItemController : public ListShopController<BaseItemInfor> {};
class ListShopPowerUpController : public ListShopController<BaseBonusAttributeInfor> {};

// A scrolling list of guns after a first cell that stands for no gun.
class ListEquipWeaponController : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();

  std::vector<std::shared_ptr<BaseWeaponInfor>> weaponList;
  Sprite clearEquipSprite;
  // With the gun's position in `weaponList`.
  Delegate<int, const BaseWeaponInfor&> onWeaponSelected;
  Delegate<> onClearEquip;

 private:
  void FillCell(AddComponent::ListItemBase& row);
  void OnCellTapped(AddComponent::ListItemBase& cell);

  Ref<AddComponent::List> _list;
  Template _listItem;
};

// A pop-up list of guns, with a pointer to the slot that it is for.
class FloatingEquipPanel : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(Vec2 position);
  void Show(Vec2 position, std::vector<std::shared_ptr<BaseWeaponInfor>> weaponList);
  void Hide() { Object().SetActive(false); }

 private:
  Ref<SceneObject> indicator;
  Ref<ListEquipWeaponController> listEquipWeaponController;
};
