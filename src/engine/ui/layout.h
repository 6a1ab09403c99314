#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

// Places its object's active children, in order, before each frame is drawn. It takes over their anchors and positions.
class Layout : public Component {
 public:
  void Describe(Fields& fields) override;
  void Arrange();

  Vec2 spacing{};
  // Kept clear on both sides, and above and below.
  Vec2 padding{};
  // Where the children lie when there is room to spare, in fractions: [0, 1] is the top left.
  Vec2 align{0.5f, 0.5f};
  // Resizes its own object to hold the children, as a scroll view's content needs.
  bool fitWidth = false;
  bool fitHeight = false;

 protected:
  // A cell for each child, right and down from (0, 0), so that y is never positive. Each child takes its cell's size.
  virtual std::vector<Rect> Cells(std::span<SceneObject* const> children, Vec2 room) const = 0;
};

// Side by side, each at its own size.
class RowLayout : public Layout {
  std::vector<Rect> Cells(std::span<SceneObject* const> children, Vec2 room) const override;
};

// From the top down, each at its own size.
class ColumnLayout : public Layout {
  std::vector<Rect> Cells(std::span<SceneObject* const> children, Vec2 room) const override;
};

// Equal cells, row by row. The children take the cells' size.
class GridLayout : public Layout {
 public:
  void Describe(Fields& fields) override;

  Vec2 cellSize{100, 100};
  // With neither, as many columns as fit.
  int columns = 0;
  int rows = 0;

 private:
  std::vector<Rect> Cells(std::span<SceneObject* const> children, Vec2 room) const override;
};

// Columns of their own widths, row by row. The children take the cells' size.
class TableLayout : public Layout {
 public:
  void Describe(Fields& fields) override;

  std::vector<float> columnWidths;
  float rowHeight = 100;

 private:
  std::vector<Rect> Cells(std::span<SceneObject* const> children, Vec2 room) const override;
};
