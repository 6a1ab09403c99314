#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/sprite.h"

class Camera;
class Canvas;
class Image;
class Text;

namespace platform {
struct Image;
}

namespace GameUIHelper {

// A text of `limit` characters or more is cut to that many, the last three being dots.
std::string GetClampedText(const std::string& text, int limit);
// Both log an error, and change nothing, when either argument is empty.
void ChangeLabel(Ref<Text> label, const std::string& text);
void ChangeTexture(Ref<Image> image, const platform::Image& texture);
// About its centre. Empty for an empty picture.
Sprite GetSprite(const platform::Image& texture);
bool IsPointerOverUIObject();

}  // namespace GameUIHelper

namespace UIUtilities {

// Whether it or an ancestor is a button.
bool IsButton(Ref<SceneObject> object);
// Frontmost first.
std::vector<Ref<SceneObject>> GetUIContainsScreenPos(Vec2 position);

}  // namespace UIUtilities

// Each box is centred on its object's position.
namespace KTUIHelper {

Rect GetRectransformSize(const SceneObject& rectTransform);
Rect GetCanvasSize(const Canvas& canvas);
Rect GetCameraSize(const Camera& camera);

}  // namespace KTUIHelper
