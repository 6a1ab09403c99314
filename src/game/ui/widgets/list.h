#pragma once

#include "engine/ui/scroll_view.h"
#include "game/ui/widgets/list_item_base.h"

namespace AddComponent {

enum class ScrollOrientation { HORIZONTAL, VERTICAL };
ENUM_NAMES(ScrollOrientation, HORIZONTAL, VERTICAL)

// A scrolling list that makes only the rows in view and a few to spare, and re-uses them as it scrolls. Set the two
// handlers, then call Destroy and Create. Rows stretch across the list; the template's size gives their length.
class List : public RowCollection {
 public:
  void Describe(Fields& fields) override;

  void Create(int items, const Template& rowTemplate);
  void Destroy();
  // Brings that item to the start of the view, at the end of the frame.
  void CenterOnItem(int index);

 private:
  void OnCreate() override;
  void OnDragBegin(const PointerEvent& event);
  void OnDragEnd(const PointerEvent& event);

  Routine MoveTo(int index);
  void Recycle();
  void Place(ListItemBase& row, int index);
  bool IsVertical() const { return _scrollOrientation == ScrollOrientation::VERTICAL; }
  // The way in which later rows lie.
  Vec2 Forward() const { return IsVertical() ? Vec2{0, -1} : Vec2{1, 0}; }
  float Pitch() const { return _itemSize + _spacing; }
  Rect LeadingEdge() const { return IsVertical() ? Rect{{0, 1}, {1, 1}} : Rect{{0, 0}, {0, 1}}; }

  Ref<ScrollView> _scrollRect;
  ScrollOrientation _scrollOrientation = ScrollOrientation::VERTICAL;
  float _spacing = 0;
  // Steps by whole rows, once a drag is longer than `_changeItemDragFactor` of one.
  bool _centerOnItem = false;
  float _changeItemDragFactor = 0.2f;

  float _itemSize = 0;
  int _itemsTotal = 0;
  int _itemsVisible = 0;
  int _currentItemIndex = 0;
  Vec2 _dragInitialPosition{};
};

}  // namespace AddComponent
