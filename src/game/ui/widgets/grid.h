#pragma once

#include "game/ui/widgets/list_item_base.h"

// One row for every data item, all at once, placed by the layout on `_content`. Set the two handlers, then call Destroy
// and Create.
class Grid : public AddComponent::RowCollection {
 public:
  void Create(int items, const Template& rowTemplate);
  void Destroy() { DestroyRows(); }
  // Goes back to the start at the end of the frame, whatever the index.
  void CenterOnItem(int index);

 private:
  Routine Rewind();
};

// Sizes the cells of the GridLayout beside it so that `col` by `row` of them fill its rectangle.
class DynamicGrid : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { Update(); }
  void Update() override;

  int col = 1;
  int row = 1;
};
