/*
 * Makes, loads and removes the rows that List and Grid build on. A row reports its selection
 * through its own `onSelected`, which AddRow ties to the collection's `onItemSelected`, so an
 * owner needs just one handler for all the rows. Loading goes through `onItemLoaded` in the same
 * way, and Notify serves both.
 */
#include "game/ui/widgets/list_item_base.h"

namespace AddComponent {

namespace {

void Notify(Delegate<ListItemBase&>& handler, ListItemBase& row, bool clear) {
  handler(row);
  // With `clear`, the handler is dropped after this call and so serves once.
  if (clear) handler = nullptr;
}

}  // namespace

void ListItemBase::Describe(Fields& fields) {
  fields.State("Index", Index);
  fields.Method("Selected", &ListItemBase::Selected);
}

void ListItemBase::Selected(bool clear) { Notify(onSelected, *this, clear); }

void RowCollection::Describe(Fields& fields) {
  fields.Required("_content", _content);
  fields.State("_itemsList", _itemsList);
}

void RowCollection::NotifyDataSetChange() {
  // Index is left alone, so every row loads the item that it already stood for.
  for (const auto& row : _itemsList) ItemLoaded(*row);
}

void RowCollection::Refresh() {
  for (const auto& row : _itemsList) row->Refresh();
}

void RowCollection::ItemLoaded(ListItemBase& row, bool clear) { Notify(onItemLoaded, row, clear); }

void RowCollection::ItemSelected(ListItemBase& row, bool clear) { Notify(onItemSelected, row, clear); }

ListItemBase& RowCollection::AddRow(const Template& rowTemplate) {
  ListItemBase& row = *Instantiate(rowTemplate, {.parent = _content, .active = true})->GetComponent<ListItemBase>();
  // The size before the row is appended, so the first row gets 0. A List may change it later as it
  // recycles.
  row.Index = static_cast<int>(_itemsList.size());
  row.onSelected = {this, [this](ListItemBase& selected) { ItemSelected(selected); }};
  _itemsList.emplace_back(row);
  return row;
}

void RowCollection::DestroyRows() {
  for (const auto& row : _itemsList) {
    // Out of the layout at once, since new rows may be made in this frame.
    row->Object().SetActive(false);
    row->Object().Destroy();
  }
  _itemsList.clear();
}

}  // namespace AddComponent
