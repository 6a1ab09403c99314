/*
 * Draws small scenes into an offscreen window and checks single pixels and the number of draw
 * calls. Place spawns objects with a test sprite, and ColorAt captures a new picture, so DrawCalls
 * read afterwards tells of that capture. Tests that count calls without looking at a color use
 * Draw instead.
 */
#include "engine/render/scene_drawer.h"

#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "platform/graphics.h"
#include "support/app_test.h"

namespace {

// The window shows 10 pixels to the world unit.
class Drawing : public AppTest {
 protected:
  // The size is half the visible height: 9 units share the 90 pixels.
  Drawing() { camera = Spawn("Camera: {orthographicSize: 4.5}"); }

  static Sprite Square(int side = 108, platform::Pixel color = {255, 255, 255, 255}) {
    return Sprite::FromImage(platform::Image({side, side}, color));
  }

  // Spawns an object and gives each of its sprite renderers a white square of one unit.
  Ref<SceneObject> Place(const std::string& yaml, const Sprite& sprite = {}) {
    const Ref<SceneObject> object = Spawn(yaml);
    for (const auto& each : object->GetComponentsInChildren<SpriteRenderer>()) each->sprite = sprite ? sprite : square;
    return object;
  }

  std::string ColorAt(float x, float y) {
    // The world's origin is the centre of the picture, and y is flipped because pixel rows count
    // downwards.
    const platform::Pixel pixel = drawer.Capture().At(RoundToInt(80 + x * 10), RoundToInt(45 - y * 10));
    // One hex digit a channel forgives rounding.
    return fmt::format("{:x}{:x}{:x}", (pixel.r + 8) / 17, (pixel.g + 8) / 17, (pixel.b + 8) / 17);
  }

  // The window, graphics and drawer are each built from the one before, so their order matters.
  platform::Window window{{.size = glm::ivec2(160, 90), .offscreen = true}};
  platform::Graphics graphics{window};
  SceneDrawer drawer{graphics};
  const Sprite square = Square();
  Ref<SceneObject> camera;
};

TEST_F(Drawing, LayerBeatsOrderWhichBeatsPlaceInTheTreeAndAGroupSortsAsOne) {
  Place(R"(
children:
  High: {position: [0, 3], SpriteRenderer: {color: "#ff0000", sortingLayer: Hero, sortingOrder: -9}}
  Pole: {scale: [1, 8], SpriteRenderer: {color: "#00ff00", sortingOrder: 5}}
  Later: {position: [0, 1], SpriteRenderer: {color: "#0000ff", sortingOrder: 5}}
  Group:
    position: [0, -1]
    SortingGroup: 4
    children: {Bar: {scale: [4, 1], SpriteRenderer: {sortingLayer: Hero, sortingOrder: 99}}}
)");
  // High wins by its layer despite order -9. Later ties with Pole at 5 and wins by its place in
  // the tree. Bar's layer and order count only inside the group, whose 4 loses to Pole's 5, so Bar
  // shows only beside the pole.
  EXPECT_EQ(ColorAt(0, 3), "f00");
  EXPECT_EQ(ColorAt(0, 1), "00f");
  EXPECT_EQ(ColorAt(0, -1), "0f0");
  EXPECT_EQ(ColorAt(1.5, -1), "fff");
}

TEST_F(Drawing, TintIsInheritedAndAGlowAddsInTheSameDrawCall) {
  Place(R"(
opacity: 0.8
children:
  Base: {SpriteRenderer: {color: "#ff0000"}}
  Glow: {SpriteRenderer: {color: "#0000ff", blend: Additive}}
  Hidden: {active: false, SpriteRenderer: {}}
)");
  // Opacity 0.8 turns ff into cc for both colors, and the glow adds its blue without dimming the
  // red.
  EXPECT_EQ(ColorAt(0, 0), "c0c");
  EXPECT_EQ(drawer.DrawCalls(), 1);
}

TEST_F(Drawing, TexturesBatchAcrossEachOtherOnlyWhereNothingOverlaps) {
  // Too large to share the sheet.
  const Sprite other = Square(1080);
  for (int x = -6; x <= 6; x += 2) {
    Place(fmt::format("{{position: [{}, 0], SpriteRenderer: {{color: '#ff0000'}}}}", x));
    Place(fmt::format("{{position: [{}, 0], scale: 0.1, SpriteRenderer: {{color: '#00ff00'}}}}", x), other);
  }
  EXPECT_EQ(ColorAt(6, 0), "0f0");
  // The seven pairs do not touch each other, so all red squares can go first and all green ones
  // second. The blue square below covers a green one and has to wait for a third call.
  EXPECT_EQ(drawer.DrawCalls(), 2);

  Place("SpriteRenderer: {color: '#0000ff'}");
  EXPECT_EQ(ColorAt(0, 0), "00f");
  EXPECT_EQ(drawer.DrawCalls(), 3);
}

TEST_F(Drawing, NeighboursOnTheSheetDoNotBleedIntoAStretchedPicture) {
  Place("{position: [-7, 0], SpriteRenderer: }", Square(8, {255, 0, 0, 255}));
  // One pixel is 1/108 of a unit, so this covers 4 units, from -2 to 2, and the points checked lie
  // close to its corners.
  Place("{scale: 432, SpriteRenderer: }", Square(1, {0, 255, 0, 255}));
  Place("{position: [7, 0], SpriteRenderer: }", Square(8, {0, 0, 255, 255}));
  for (const float x : {-1.8f, 1.8f}) {
    for (const float y : {-1.8f, 1.8f}) EXPECT_EQ(ColorAt(x, y), "0f0");
  }
}

TEST_F(Drawing, AFullSheetMakesRoomWithoutAWrongFrame) {
  Place("{position: [-7, 0], SpriteRenderer: }");
  const auto slide = Place("SpriteRenderer: ")->GetComponent<SpriteRenderer>();
  int mostDrawCalls = 0;
  for (int shade = 0; shade < 16; ++shade) {
    // A multiple of 17 is exactly one hex digit, so a picture left over from an earlier round
    // would show.
    slide->sprite = Square(690, {static_cast<std::uint8_t>(shade * 17), 0, 0, 255});
    EXPECT_EQ(ColorAt(0, 0), fmt::format("{:x}00", shade));
    // The frame that brings in a new picture may need a second call; the one after it is back to
    // one.
    mostDrawCalls = std::max(mostDrawCalls, drawer.DrawCalls());
    EXPECT_EQ(ColorAt(-7, 0), "fff");
    EXPECT_EQ(drawer.DrawCalls(), 1);
  }
  EXPECT_EQ(mostDrawCalls, 2);
}

TEST_F(Drawing, AMaskActsOnlyOnItsRangeOfOrders) {
  const auto hole = Place(R"(
children:
  Mask: {position: [1, 0], rotation: 90, scale: [6, 2]}
  Inside: {position: [0, 1], scale: [8, 1], SpriteRenderer: {sortingOrder: 11}}
  Beyond: {position: [0, -1], scale: [8, 1], SpriteRenderer: {sortingOrder: 13}}
)");
  const auto mask = hole->Find("Mask")->AddComponent<SpriteMask>();
  mask->sprite = square;
  mask->backSortingOrder = 10;
  mask->frontSortingOrder = 12;
  // Turned by 90 degrees, the mask covers x 0 to 2 and y -3 to 3. Order 11 lies in its range and
  // is cut to that area; 13 lies beyond and is drawn whole.
  EXPECT_EQ(ColorAt(1.5, 1), "fff");
  EXPECT_EQ(ColorAt(-0.5, 1), "000");
  EXPECT_EQ(ColorAt(2.5, 1), "000");
  EXPECT_EQ(ColorAt(-0.5, -1), "fff");
}

TEST_F(Drawing, DarknessDimsAllButWhatIsLitOrAnOverlay) {
  Place(R"(
children:
  Floor: {scale: 20, SpriteRenderer: {}}
  Lamp: {position: [3, 2], scale: 2, Light: {color: "#cc0000"}}
  Marker: {position: [-3, 0], SpriteRenderer: {sortingLayer: Overlay}}
)");
  EXPECT_EQ(ColorAt(3, 2), "fff");
  Spawn("{Camera: {orthographicSize: 4.5}, Lighting: '#333333'}");
  // The lamp's cc adds to the ambient 33, which makes ff in red and leaves 33 in the other
  // channels.
  EXPECT_EQ(ColorAt(3, 2), "f33");
  EXPECT_EQ(ColorAt(3, -2), "333");
  EXPECT_EQ(ColorAt(-3, 0), "fff");
}

TEST_F(Drawing, BlackAndWhiteSparesTheUi) {
  Spawn("{Camera: {orthographicSize: 4.5}, GrayscaleEffect: {}}");
  Place("{position: [0, 3], SpriteRenderer: {color: '#00ff00'}}");
  Place("{position: [3, 0], SpriteRenderer: {color: '#00ff00', sortingLayer: UI}}");
  // The digit 9 stands for values from 145 to 161, which fits green's common weight of 0.587,
  // about 150.
  EXPECT_EQ(ColorAt(0, 3), "999");
  EXPECT_EQ(ColorAt(0, -3), "000");
  EXPECT_EQ(ColorAt(3, 0), "0f0");
}

TEST_F(Drawing, ACanvasNeedsNoCameraDrawsInTreeOrderAndClips) {
  camera->DestroyNow();
  Place(R"(
Canvas: {}
children:
  Popup: {Canvas: {sortingOrder: 1}, children: {Dot: {position: [-480, 0], SpriteRenderer: {color: "#0000ff"}}}}
  Back: {scale: 12, SpriteRenderer: {color: "#ff0000", sortingOrder: 9}}
  View:
    position: [0, 240]
    size: [240, 240]
    ClipRect:
    children: {Large: {scale: 30, SpriteRenderer: {color: "#00ff00"}}}
)");
  // The canvas has 12 units to a pixel, so the view is 20 pixels wide and the dot lies 40 pixels
  // left of the centre. View covers Back, whatever Back's order of 9, by coming later in the tree.
  EXPECT_EQ(ColorAt(0, 2), "0f0");
  EXPECT_EQ(ColorAt(0, -2), "f00");
  EXPECT_EQ(ColorAt(2, 2), "f00");
  EXPECT_EQ(ColorAt(-4, 0), "00f");
}

TEST_F(Drawing, WhatASolidBackdropHidesIsNotDrawn) {
  Place("SpriteRenderer: {sortingLayer: Background}");
  // Spawned directly, as Place would replace the map with the white square.
  const auto backdrop = Spawn("SpriteRenderer: map/city");
  drawer.Draw();
  EXPECT_EQ(drawer.DrawCalls(), 1);
  backdrop->tint.a = 0.5f;
  drawer.Draw();
  EXPECT_EQ(drawer.DrawCalls(), 2);
}

TEST_F(Drawing, ALetterFirstUsedInALaterFrameIsSeen) {
  const auto label =
      Spawn<Text>("{Canvas: {}, children: {Label: {size: [900, 900], scale: 5, Text: {text: '.', size: 200}}}}");
  // Puts a whole frame with only the full stop before the first use of the new letter.
  drawer.Draw();
  label->text = "I";
  EXPECT_EQ(ColorAt(0, 1), "fff");
}

TEST_F(Drawing, AGuideShapeLastsOneFrame) {
  DebugDraw::Box({}, {2, 2});
  drawer.Draw();
  EXPECT_EQ(drawer.DrawCalls(), 1);
  Step();
  drawer.Draw();
  EXPECT_EQ(drawer.DrawCalls(), 0);
}

}  // namespace
