#pragma once

#include <vector>

#include "engine/prelude.h"

// Draws the path on its object, and the ends that it leads to, on the debug overlay.
class DrawPathGizmos : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("IsShowPath", IsShowPath); }

  void DrawDotPaths() const;
  void DrawDestinations() const;
  // Takes its children off, so that it can be moved without them, and puts them back.
  void DetachChild();
  void ReAttachChild();

  bool IsShowPath = true;

 private:
  std::vector<Ref<SceneObject>> childs;
};

// Marks a point for a scene editor.
class GizmosSphereName : public Component {
 public:
  void Describe(Fields& fields) override;

  Color color = Color::Yellow();
  bool IsDrawName = false;
};

// Shows every path below it, frame after frame.
class PathViewer : public Component {
  void OnStart() override;
  void Update() override;
};
