/*
 * Helps menus fill labels and pictures, find what lies under a point, and measure boxes.
 * ChangeTexture builds its sprite through GetSprite, and canvases are measured through the object
 * they sit on.
 */
#include "game/core/helpers/ui_helpers.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "platform/image.h"

std::string GameUIHelper::GetClampedText(const std::string& text, int limit) {
  // Where each character begins, so that none is cut in half.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so any other byte starts one.
    if ((text[i] & 0xc0) != 0x80) starts.push_back(i);
  }
  if (starts.empty() || std::ssize(starts) < limit) return text;
  // With a limit of 8, "Ammunition" keeps five characters and becomes "Ammun...". A limit of 3 or
  // less leaves just the dots.
  return text.substr(0, starts[std::max(limit - 3, 0)]) + "...";
}

void GameUIHelper::ChangeLabel(Ref<Text> label, const std::string& text) {
  // An empty text counts as a mistake, so this cannot be used to clear a label.
  if (!label || text.empty()) return Log::Error("[GameUIHelper] ChangeLabel fail, text is null or empty");
  label->text = text;
}

void GameUIHelper::ChangeTexture(Ref<Image> image, const platform::Image& texture) {
  // A picture without pixels yields an empty sprite, so the test below catches it too.
  const Sprite sprite = GetSprite(texture);
  if (!image || !sprite) return Log::Error("[GameUIHelper] ChangeTexture fail, texture is null!");
  image->sprite = sprite;
}

Sprite GameUIHelper::GetSprite(const platform::Image& texture) {
  return texture.pixels.empty() ? Sprite() : Sprite::FromImage(texture);
}

bool GameUIHelper::IsPointerOverUIObject() { return static_cast<bool>(Ui::TopHitAt(Input::PointerPosition())); }

bool UIUtilities::IsButton(Ref<SceneObject> object) { return object && object->GetComponentInParent<Button>(); }

std::vector<Ref<SceneObject>> UIUtilities::GetUIContainsScreenPos(Vec2 position) { return Ui::HitsAt(position); }

Rect KTUIHelper::GetRectransformSize(const SceneObject& rectTransform) {
  // World scale is applied but rotation is not: 100 by 50 at scale 2 measures 200 by 100.
  return Rect::Around(rectTransform.Position(), rectTransform.Size() * rectTransform.WorldScale());
}

Rect KTUIHelper::GetCanvasSize(const Canvas& canvas) { return GetRectransformSize(canvas.Object()); }

Rect KTUIHelper::GetCameraSize(const Camera& camera) { return Rect::Around(camera.Position(), camera.ViewSize()); }
