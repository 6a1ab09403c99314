/*
 * Arranges an object's children in a row, a column, a grid or a table. Arrange collects the
 * children and asks the virtual Cells for rectangles laid out right and down from (0, 0). It then
 * resizes its own object if asked, shifts the block into place by padding and alignment, and
 * writes the results to the children. The shared helpers InLine and InTable do the placing for the
 * four kinds.
 */
#include "engine/ui/layout.h"

namespace {

// Turns a pen that counts downwards into a rectangle with y up: 20 down with a height of 40 spans
// -60 to -20.
Rect Cell(Vec2 rightAndDown, Vec2 size) {
  return {{rightAndDown.x, -rightAndDown.y - size.y}, {rightAndDown.x + size.x, -rightAndDown.y}};
}

// One after another along an axis, and lined up across it by `across` (0 for left or top).
std::vector<Rect> InLine(std::span<SceneObject* const> children, int axis, float gap, float across) {
  const int other = 1 - axis;
  float thickness = 0;
  for (const SceneObject* child : children) thickness = std::max(thickness, child->Size()[other]);
  std::vector<Rect> cells;
  Vec2 pen{};
  for (const SceneObject* child : children) {
    const Vec2 size = child->Size();
    pen[other] = (thickness - size[other]) * across;
    cells.push_back(Cell(pen, size));
    pen[axis] += size[axis] + gap;
  }
  return cells;
}

std::vector<Rect> InTable(std::size_t count, std::span<const float> widths, float height, Vec2 spacing) {
  std::vector<Rect> cells;
  // The last row may be cut short by `count`. Without the check for empty widths the loop would
  // add no cells and never end.
  for (Vec2 pen{}; cells.size() < count && !widths.empty(); pen = {0, pen.y + height + spacing.y}) {
    for (const float width : widths.first(std::min(widths.size(), count - cells.size()))) {
      cells.push_back(Cell(pen, {width, height}));
      pen.x += width + spacing.x;
    }
  }
  return cells;
}

}  // namespace

void Layout::Describe(Fields& fields) {
  fields.Optional("spacing", spacing);
  fields.Optional("padding", padding);
  fields.Optional("align", align);
  fields.Optional("fitWidth", fitWidth);
  fields.Optional("fitHeight", fitHeight);
}

void Layout::Arrange() {
  SceneObject& object = Object();
  std::vector<SceneObject*> children;
  for (const auto& child : object.ChildrenInPlace()) {
    // Skipped children leave no gap, because they get no cell at all.
    if (child->IsActive() && !child->IsDoomed()) children.push_back(child.get());
  }
  const std::vector<Rect> cells = Cells(children, object.Size() - 2.f * padding);
  Rect whole;
  for (const Rect& cell : cells) whole = whole.Union(cell);

  const Vec2 growth = whole.Size() + 2.f * padding - object.Size();
  // The flags act as 1 or 0, so an axis that is not fitted keeps its size.
  object.SetSizeDelta(object.SizeDelta() + growth * Vec2{fitWidth, fitHeight});

  // The size is read again after the resize, so a fitted axis has nothing to spare and alignment
  // has no effect there.
  const Vec2 spare = object.Size() - 2.f * padding - whole.Size();
  // Subtracting `whole.min` brings the block's lower left corner to the origin. A block 200 wide
  // in 300 with padding 10 has 80 to spare and, at 0.5, starts at 50.
  const Vec2 origin = padding + spare * align - whole.min;
  // Counts cells and not children, since a table without columns returns none. Cells must never
  // return more than there are children.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    children[i]->SetAnchors({});
    children[i]->SetSizeDelta(cells[i].Size());
    children[i]->SetLocalPosition(origin + cells[i].min + cells[i].Size() * children[i]->Pivot());
  }
}

std::vector<Rect> RowLayout::Cells(std::span<SceneObject* const> children, Vec2) const {
  // InLine counts from the top while `align.y` is 1 there, hence the reversal.
  return InLine(children, 0, spacing.x, 1 - align.y);
}

std::vector<Rect> ColumnLayout::Cells(std::span<SceneObject* const> children, Vec2) const {
  return InLine(children, 1, spacing.y, align.x);
}

void GridLayout::Describe(Fields& fields) {
  fields.Optional("cellSize", cellSize);
  fields.Optional("columns", columns);
  fields.Optional("rows", rows);
  Layout::Describe(fields);
}

std::vector<Rect> GridLayout::Cells(std::span<SceneObject* const> children, Vec2 room) const {
  const int count = static_cast<int>(children.size());
  // A room of 320 holds three cells of 100 with gaps of 10: 330 / 110. The 0.01 keeps a rounding
  // error from losing the third.
  const int thatFit = TruncateToInt((room.x + spacing.x + 0.01f) / (cellSize.x + spacing.x));
  // `columns` wins over `rows`. Rows are turned into columns by rounding up, so 7 children in 3
  // rows need 3 columns.
  const int across = columns > 0 ? columns : rows > 0 ? (count + rows - 1) / rows : thatFit;
  return InTable(children.size(), std::vector(std::max(1, std::min(across, count)), cellSize.x), cellSize.y, spacing);
}

void TableLayout::Describe(Fields& fields) {
  fields.Required("columnWidths", columnWidths);
  fields.Optional("rowHeight", rowHeight);
  Layout::Describe(fields);
}

std::vector<Rect> TableLayout::Cells(std::span<SceneObject* const> children, Vec2) const {
  return InTable(children.size(), columnWidths, rowHeight, spacing);
}
