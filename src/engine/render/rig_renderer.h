#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// How a clip has set one part of a rig, or one object.
struct PartPose {
  Pose pose;
  Color tint;
  std::optional<bool> active;
  Sprite sprite;
};

// Something that poses a rig on demand, so that a figure which is never drawn is never posed.
class RigPoser {
 public:
  virtual ~RigPoser() = default;
  // One pose for each part, and a last one for the whole figure. They arrive at rest.
  virtual void PoseRig(const Rig& rig, std::vector<PartPose>& poses) const = 0;
};

// Draws a whole cut-out figure, posed by the Animator or Skeleton on its object, so that tint, bounds and sorting apply
// to all of it.
class RigRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void Draw(Painter& painter) const override;
  // Of the figure at rest, so that sorting by it does not flicker as limbs swing.
  Rect Bounds() const override;

  // Overrules the drawing and the clips, for that part and those that follow it.
  void SetPartHidden(const std::string& part, bool isHidden);

  Rig rig;
  bool flipX = false;
  bool flipY = false;

 private:
  Affine Mirror(float pixel) const;

  std::vector<std::string> hiddenParts;
};
