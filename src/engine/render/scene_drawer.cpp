/*
 * Paints a frame into batches first and sends it to the graphics device afterwards, so that passes
 * hidden by a later one can be skipped. PaintPasses sorts the draw list into three batchers and
 * gathers the lights in a fourth, all sharing one atlas. Draw then finds the first pass that can
 * be seen and submits from there, with lighting and screen effects in between. The batchers, light
 * map and atlas live in Frame and are reused by the next frame.
 */
#include "engine/render/scene_drawer.h"

#include <array>

#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/render/quad_batcher.h"
#include "engine/render/screen.h"
#include "engine/render/screen_effects.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace {

// The frame is drawn in three passes, with the lighting after the first and the screen effects after the second.
enum Pass { kLit, kOverlay, kUi, kPassCount };

// Null without a main camera, and also when the component is disabled or its object inactive.
template <class T>
const T* OnCamera() {
  const Ref<T> component = Camera::Main() ? Camera::Main()->GetComponent<T>() : nullptr;
  return component && component->IsRunning() ? component.Get() : nullptr;
}

template <class T>
float StrengthOf() {
  return OnCamera<T>() ? Clamp01(OnCamera<T>()->strength) : 0;
}

// Clamped before the cast, which would otherwise wrap: 1.2 gives 306, stored as 50. The colour's
// own alpha is ignored.
platform::Pixel Solid(Color color) {
  const auto byte = [](float share) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(share) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), 255};
}

}  // namespace

// What is kept from one frame to the next, so that drawing seldom allocates.
class SceneDrawer::Frame {
 public:
  explicit Frame(platform::Graphics& graphics) : graphics(graphics), atlas(graphics) {}

  void Draw() {
    // The old scene's pictures go before the new one's are loaded, so that the two are never in memory together.
    if (std::exchange(loadCount, Scenes::LoadCount()) != Scenes::LoadCount() || atlas.HasOverflowed()) atlas.Clear();
    // Runs after the atlas may have been cleared, since the batches hold bare texture pointers and
    // are gathered afresh here.
    PaintPasses();

    // Searches from the front for a pass that hides all behind it. If the overlay does, `first` is
    // 1, and the lit pass, its light map and the clear are all skipped.
    int first = kUi;
    while (first > kLit && !passes[first].HidesAllBehind()) --first;
    const Lighting* lighting = first == kLit ? OnCamera<Lighting>() : nullptr;

    graphics.BeginFrame();
    // Comes before the passes, because the loop below multiplies the finished map over the lit
    // one.
    if (lighting) DrawLightMap(*lighting);
    if (!passes[first].HidesAllBehind())
      graphics.Clear(Solid(Camera::Main() ? Camera::Main()->background : Color::Black()));
    for (int pass = first; pass < kPassCount; ++pass) {
      passes[pass].Submit(graphics);
      // Multiplied in before the overlay is submitted, so the overlay and the UI keep their full
      // colours.
      if (pass == kLit && lighting) graphics.Cover(*lightMap, platform::Blend::Multiply);
      // The UI is still to come, so the effects leave it alone. When the UI hides everything, this
      // step is not reached.
      if (pass == kOverlay) ApplyScreenEffects();
    }
  }

 private:
  void PaintPasses() {
    const Vec2 deviceSize = graphics.ScreenSize();
    // Flips y, as the device counts down from the top. With a 1920 x 1080 screen on a 1280 x 720
    // device, y = 1080 becomes 720 - 1080 * 2/3 = 0.
    screenToDevice = Affine::From({0, deviceSize.y}, 0, Vec2{1, -1} * deviceSize / Screen::Size());
    // Stays empty without a main camera, which makes Paint skip whatever is not on a screen
    // canvas.
    worldToDevice.reset();
    if (Camera::Main()) worldToDevice = screenToDevice * Camera::Main()->WorldToScreenMatrix();

    for (QuadBatcher& pass : passes) pass.Begin(deviceSize);
    lights.Begin(deviceSize);
    list.Gather();
    const SortingLayer overlay = SortingLayer::Named("Overlay");
    const SortingLayer ui = SortingLayer::Named("UI");
    for (const DrawList::Item& item : list.Items()) {
      // A layer named "Overlay" or "UI" belongs to its own pass; those between the two join the
      // overlay.
      Paint(item, passes[item.layer < overlay ? kLit : item.layer < ui ? kOverlay : kUi]);
    }
    if (OnCamera<Lighting>()) {
      for (const DrawList::Item& item : list.Lights()) Paint(item, lights);
    }
    if (worldToDevice) {
      // Debug shapes are painted last in the overlay, so they lie over the world, below the UI,
      // and take the screen effects. The tint is reset because the painter still holds that of its
      // last item.
      passes[kOverlay].Aim({*worldToDevice}, {});
      passes[kOverlay].tint = Color::White();
      DebugDraw::Paint(passes[kOverlay]);
    }
  }

  void Paint(const DrawList::Item& item, QuadBatcher& painter) const {
    const bool isOnScreen = item.canvas && !item.canvas->isWorldSpace;
    if (!isOnScreen && !worldToDevice) return;
    const SceneObject& object = item.renderer->Object();
    // One batcher serves many renderers, so placement, clip, mask, tint and pixel size are all set
    // again for each item.
    painter.Aim({isOnScreen ? screenToDevice : *worldToDevice, item.clip, item.mask, &painter == &lights},
                object.WorldMatrix());
    painter.tint = item.tint;
    // A world-space canvas goes through the camera, yet still counts one unit as one pixel.
    painter.pixel = item.canvas ? 1 : 1 / kPixelsPerUnit;
    Guarded(object.name, [&] { item.renderer->Draw(painter); });
  }

  // Light is soft, so half the pixels each way are enough.
  void DrawLightMap(const Lighting& lighting) {
    // Rounded up, so an odd size loses no edge: 1921 pixels give 961.
    const glm::ivec2 size = (graphics.PixelSize() + 1) / 2;
    // The target is kept between frames and made again only when the size changes.
    if (!lightMap || lightMap->Size() != size) lightMap = graphics.CreateTarget(size);
    graphics.SetTarget(lightMap.get());
    // Where no light falls the map stays at the ambient colour, so the scene there is multiplied
    // by that alone.
    graphics.Clear(Solid(lighting.ambient));
    lights.Submit(graphics);
    graphics.SetTarget(nullptr);
  }

  void ApplyScreenEffects() {
    const platform::ScreenEffect effect{StrengthOf<GrayscaleEffect>(), StrengthOf<GlitchEffect>(),
                                        static_cast<float>(Time::RealNow())};
    if (effect.blackAndWhite > 0 || effect.glitch > 0) graphics.Apply(effect);
  }

  platform::Graphics& graphics;
  Atlas atlas;
  DrawList list;
  std::array<QuadBatcher, kPassCount> passes{QuadBatcher(atlas), QuadBatcher(atlas), QuadBatcher(atlas)};
  QuadBatcher lights{atlas};
  std::unique_ptr<platform::Texture> lightMap;
  Affine screenToDevice;
  std::optional<Affine> worldToDevice;
  int loadCount = 0;
};

SceneDrawer::SceneDrawer(platform::Graphics& graphics) : graphics(graphics), frame(std::make_unique<Frame>(graphics)) {}

// Defined here because the unique_ptr needs the whole of Frame to delete it, and the header only
// declares it.
SceneDrawer::~SceneDrawer() = default;

void SceneDrawer::Draw() { frame->Draw(); }

int SceneDrawer::DrawCalls() const { return graphics.DrawCalls(); }

platform::Image SceneDrawer::Capture() {
  Draw();
  return graphics.Capture();
}
