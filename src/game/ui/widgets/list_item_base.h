#pragma once

#include <vector>

#include "engine/prelude.h"

namespace AddComponent {

// The root of a row in a List or a Grid. Bind the row's button to `Selected`.
class ListItemBase : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Refresh() {}
  void Selected(bool clear = false);

  // The data item that it shows now, not its place among the rows.
  int Index = 0;
  Delegate<ListItemBase&> onSelected;
};

// What List and Grid share: rows made from a template, which their owner fills in `onItemLoaded`.
class RowCollection : public Component {
 public:
  void Describe(Fields& fields) override;

  // Loads every row again, after the data has changed.
  void NotifyDataSetChange();
  void Refresh();
  void ItemLoaded(ListItemBase& row, bool clear = false);
  void ItemSelected(ListItemBase& row, bool clear = false);

  // In the order in which they are shown.
  const std::vector<Ref<ListItemBase>>& Rows() const { return _itemsList; }

  Delegate<ListItemBase&> onItemLoaded;
  Delegate<ListItemBase&> onItemSelected;

 protected:
  // Appends a row, not yet loaded.
  ListItemBase& AddRow(const Template& rowTemplate);
  void DestroyRows();

  Ref<SceneObject> _content;
  std::vector<Ref<ListItemBase>> _itemsList;
};

}  // namespace AddComponent
