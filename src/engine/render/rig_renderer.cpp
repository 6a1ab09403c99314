/*
 * Turns a rig and the poses from the object's RigPoser, if it has one, into tinted sprites on a
 * Painter. Draw works out places and tints from parent to child, then paints in drawing order,
 * which may differ. The extra last entry in both lists is the whole figure, and acts as parent to
 * the parts that have none.
 */
#include "engine/render/rig_renderer.h"

#include "engine/render/painter.h"

void RigRenderer::Describe(Fields& fields) {
  fields.Optional("rig", rig);
  fields.Optional("flipX", flipX);
  fields.Optional("flipY", flipY);
  fields.Optional("hiddenParts", hiddenParts);
  Renderer::Describe(fields);
}

void RigRenderer::Validate() {
  for (const std::string& part : hiddenParts) {
    // With no rig set, a hidden part of any name is refused.
    if (!rig || rig.IndexOf(part) < 0) throw std::invalid_argument("the rig has no part named '" + part + "'");
  }
}

void RigRenderer::SetPartHidden(const std::string& part, bool isHidden) {
  // Erased first, so hiding a part twice leaves one entry and showing it once is enough.
  std::erase(hiddenParts, part);
  if (isHidden) hiddenParts.push_back(part);
}

Affine RigRenderer::Mirror(float pixel) const {
  return Affine::From({}, 0, Vec2{flipX ? -1 : 1, flipY ? -1 : 1} * pixel);
}

void RigRenderer::Draw(Painter& painter) const {
  if (!rig) return;
  const std::size_t whole = rig->parts.size();
  std::vector<PartPose> poses(whole + 1);
  if (const auto poser = GetComponent<RigPoser>()) poser->PoseRig(rig, poses);

  const auto placed = [&](Vec2 rest, const Pose& pose) {
    return Affine::From(rest + pose.offset * rig->scale, pose.rotation, pose.scale);
  };
  std::vector<Affine> places(whole + 1);
  places[whole] = Mirror(painter.pixel) * placed({}, poses[whole].pose);
  poses[whole].tint = poses[whole].active.value_or(true) ? poses[whole].tint * color : color.WithAlpha(0);
  for (const int i : rig->parentsFirst) {
    const Rig::Part& part = rig->parts[i];
    const std::size_t parent = part.parent < 0 ? whole : part.parent;
    // Rest positions count from the figure's pivot, so the parent's is taken off: a part at x = 30
    // under a parent at 20 sits 10 from it.
    const Vec2 parentPivot = part.parent < 0 ? Vec2{} : rig->parts[parent].position;
    places[i] = places[parent] * placed(part.position - parentPivot, poses[i].pose);
    // A part takes its parent's opacity, but only the whole figure's colour.
    poses[i].tint = poses[i].tint * poses[whole].tint.WithAlpha(poses[parent].tint.a);
    // Zero opacity here also hides the part's children, which multiply by it later in this loop.
    if (!poses[i].active.value_or(!part.isHidden) || std::ranges::count(hiddenParts, part.name)) poses[i].tint.a = 0;
  }

  for (std::size_t i = 0; i < whole; ++i) {
    if (poses[i].tint.a > 0)
      painter.Draw(poses[i].sprite ? poses[i].sprite : rig->parts[i].sprite, places[i], poses[i].tint, blend);
  }
}

Rect RigRenderer::Bounds() const {
  return (Object().WorldMatrix() * Mirror(1 / kPixelsPerUnit)).Bounds(rig ? rig->bounds : Rect{});
}
