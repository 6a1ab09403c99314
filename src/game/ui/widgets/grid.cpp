/*
 * Builds a plain list of rows and, separately, fits layout cells to a rectangle. Grid makes and
 * loads its rows in one pass and leaves their placing to the layout, whereas DynamicGrid works out
 * the cell size anew on every frame.
 */
#include "game/ui/widgets/grid.h"

#include "engine/render/screen.h"
#include "engine/ui/layout.h"

namespace {

// What a screen narrower than the design keeps clear at its sides.
constexpr float kNarrowReserve = 100;

}  // namespace

void Grid::Create(int items, const Template& rowTemplate) {
  for (int index = 0; index < items; ++index) ItemLoaded(AddRow(rowTemplate));
}

void Grid::CenterOnItem(int) { StartRoutine(Rewind()); }

Routine Grid::Rewind() {
  co_await EndOfFrame();
  // Looked up after the wait, since the rows may have been destroyed in the meantime.
  if (!_itemsList.empty()) _content->SetLocalPosition({});
}

void DynamicGrid::Describe(Fields& fields) {
  fields.Required("col", col);
  fields.Required("row", row);
}

void DynamicGrid::Update() {
  GridLayout& layout = *GetComponent<GridLayout>();
  Vec2 room = Object().Size();
  if (const int shortfall = RoundToInt(Screen::kDesignSize.x - Screen::Size().x); shortfall > 0) {
    // A screen 200 narrower than the design gets a spacing of 40 both ways, and the cells share
    // 100 less width.
    layout.spacing = Vec2(shortfall / 5);
    room.x -= kNarrowReserve;
  }
  const Vec2 cells(col, row);
  // There is one gap fewer than there are cells: three columns in 320 with a spacing of 10 are
  // (320 - 20) / 3 = 100 wide.
  layout.cellSize = (room - layout.spacing * (cells - 1.f)) / cells;
}
