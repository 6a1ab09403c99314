/*
 * Scrolls through many items with a limited set of rows. Create sizes the content for all the
 * items but makes rows for only some, and Recycle then moves rows from one end to the other as the
 * content scrolls, loading each again through Place. `_itemsList` stays sorted by Index without
 * gaps, which Recycle relies on when it reads only the front and back rows. With `_centerOnItem`,
 * the end of a drag picks a row and MoveTo jumps to it.
 */
#include "game/ui/widgets/list.h"

#include <algorithm>

namespace AddComponent {

namespace {

// With one row in view, this leaves two spare on either side: at item 10 the rows cover 8 to 12.
constexpr int kRowsWhenOneFits = 5;

}  // namespace

void List::Describe(Fields& fields) {
  RowCollection::Describe(fields);
  fields.Required("_scrollRect", _scrollRect);
  fields.Optional("_scrollOrientation", _scrollOrientation);
  fields.Optional("_spacing", _spacing);
  fields.Optional("_centerOnItem", _centerOnItem);
  fields.Optional("_changeItemDragFactor", _changeItemDragFactor);
}

void List::OnCreate() {
  _scrollRect->onValueChanged.Add(this, [this](Vec2) { Recycle(); });
  _scrollRect->onDragBegin.Add(this, &List::OnDragBegin);
  _scrollRect->onDragEnd.Add(this, &List::OnDragEnd);
}

void List::Create(int items, const Template& rowTemplate) {
  const int axis = IsVertical() ? 1 : 0;
  _scrollRect->vertical = IsVertical();
  _scrollRect->horizontal = !IsVertical();
  // Otherwise the content could drift on after the drag that OnDragEnd settles on a whole row.
  if (_centerOnItem) _scrollRect->inertia = false;
  _itemSize = rowTemplate->SizeDelta()[axis];
  _itemsTotal = items;
  _currentItemIndex = 0;

  _content->SetAnchors(LeadingEdge());
  _content->SetPivot(IsVertical() ? Vec2{0.5f, 1} : Vec2{0, 0.5f});
  // No spacing follows the last row: 10 rows of 100 with a spacing of 10 take 1090. The lower
  // bound keeps an empty list from getting a negative length.
  _content->SetSizeDelta(glm::abs(Forward()) * std::max(Pitch() * items - _spacing, 0.f));
  _content->SetLocalPosition({});

  // A row partly in view counts as a whole one: a view of 500 with rows of 100 and a spacing of 10
  // gives 510 / 110, rounded up to 5. Twice that many rows are made, but no more than there are
  // items.
  _itemsVisible = TruncateToInt(std::ceil((_content->Parent()->Size()[axis] + _spacing) / Pitch()));
  const int rows = std::min(items, _itemsVisible == 1 ? kRowsWhenOneFits : 2 * _itemsVisible);
  for (int index = 0; index < rows; ++index) {
    ListItemBase& row = AddRow(rowTemplate);
    row.Object().SetAnchors(LeadingEdge());
    row.Object().SetPivot(Vec2(0.5f));
    row.Object().SetSizeDelta(glm::abs(Forward()) * _itemSize);
    Place(row, index);
  }
}

void List::Destroy() {
  _scrollRect->StopMovement();
  _content->SetLocalPosition({});
  DestroyRows();
}

void List::CenterOnItem(int index) { StartRoutine(MoveTo(index)); }

Routine List::MoveTo(int index) {
  co_await EndOfFrame();
  // Destroy may have run during the wait.
  if (_itemsList.empty()) co_return;
  // The content moves against the rows' direction: in a vertical list with a pitch of 110, item 3
  // puts it at y = 330.
  _content->SetLocalPosition(-Forward() * (Pitch() * index));
  Recycle();
}

void List::OnDragBegin(const PointerEvent& event) { _dragInitialPosition = event.pressPosition; }

void List::OnDragEnd(const PointerEvent& event) {
  if (!_centerOnItem || _itemsList.empty()) return;
  // Negative when the drag goes against the rows' direction, which asks for a later row. With rows
  // of 100 and a factor of 0.2, a pull of -60 steps one row on, while -15 returns to the current
  // one.
  const float pulled = glm::dot(event.position - _dragInitialPosition, Forward());
  if (std::abs(pulled) > _itemSize * _changeItemDragFactor) {
    _currentItemIndex = std::clamp(_currentItemIndex + (pulled < 0 ? 1 : -1), 0, _itemsTotal - 1);
  }
  CenterOnItem(_currentItemIndex);
}

// Keeps half of the spare rows ahead of the view. It goes by where the content is, so no jump is too large.
void List::Recycle() {
  if (_itemsList.empty()) return;
  const int rows = static_cast<int>(_itemsList.size());
  const int scrolledPast = TruncateToInt(-glm::dot(_content->LocalPosition(), Forward()) / Pitch());
  // With 10 rows, 5 in view and 8 scrolled past, the first row is 8 - 5 / 2 = 6. There are never
  // more rows than items, so the upper bound cannot fall below 0.
  const int first = std::clamp(scrolledPast - std::max(rows - _itemsVisible, 0) / 2, 0, _itemsTotal - rows);

  // Each pass gives the front row the index after the last and moves it to the back, so the order
  // holds. The second loop does the reverse.
  while (_itemsList.front()->Index < first) {
    const int index = _itemsList.back()->Index + 1;
    std::rotate(_itemsList.begin(), _itemsList.begin() + 1, _itemsList.end());
    Place(*_itemsList.back(), index);
  }
  while (_itemsList.front()->Index > first) {
    const int index = _itemsList.front()->Index - 1;
    std::rotate(_itemsList.begin(), _itemsList.end() - 1, _itemsList.end());
    Place(*_itemsList.front(), index);
  }
}

void List::Place(ListItemBase& row, int index) {
  row.Index = index;
  // The pivot is the row's middle, hence the half row: with a size of 100 and a pitch of 110,
  // index 2 lies at 50 + 220 = 270. Index is set before ItemLoaded, as the handler needs it to
  // know which item to fill in.
  row.Object().SetLocalPosition(Forward() * (_itemSize / 2 + Pitch() * index));
  ItemLoaded(row);
}

}  // namespace AddComponent
