/*
 * Plays touches, wheel turns and typed text into canvases built from YAML, and checks what the
 * widgets, layouts and gestures make of them. Show spawns one child on a canvas and steps a frame,
 * Counted hooks a button up to `clicks`, and Do and Tap queue touch phases at a point and step.
 * Queued input is seen only when a frame is stepped, so the number of frames after each phase is
 * part of what a case tests. Nothing clears the canvases between the parts of one test: later
 * touches meet the earlier ones too.
 */
#include "engine/ui/ui.h"

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/app_test.h"

namespace {

using enum Touch::Phase;
using testing::ElementsAre;

// Half of 1920 by 1080, where a child with no anchor of its own is centred: a button 200 wide
// reaches 100 to either side.
constexpr Vec2 kMiddle{960, 540};

class UiTest : public AppTest {
 protected:
  // A screen with one child.
  template <class T>
  Ref<T> Show(const std::string& child) {
    const Ref<T> found = Spawn<T>("{Canvas: 0, children: {It: " + child + "}}");
    Step();
    return found;
  }
  Ref<Button> ShowButton() { return Counted(Show<Button>("{size: [200, 100], Image: {}, Button: {}}")); }
  // Adds to the handlers already there instead of replacing them. The count is the fixture's,
  // shared by all buttons of a test and not reset between its parts.
  Ref<Button> Counted(Ref<Button> button) {
    button->onClick.Add([this] { ++clicks; });
    return button;
  }

  // With 0 frames the phase stays queued, so the next one arrives in the same frame. The touch id
  // is always 0: there is one finger.
  void Do(Touch::Phase phase, Vec2 point = kMiddle, int frames = 1) {
    Input::Queue({phase, 0, point});
    Step(frames);
  }
  void Tap(Vec2 point = kMiddle) {
    Do(Down, point, 6);
    Do(Up, point);
  }
  // One a frame, until there is none.
  std::vector<GestureKind> TakeGestures() {
    std::vector<GestureKind> kinds;
    // Steps before it reads, so phases queued with 0 frames are taken here. The cap of 10 ends the
    // loop if a touch is held and its gesture never goes away.
    for (Step(); Gestures::Current() && kinds.size() < 10; Step()) kinds.push_back(Gestures::Current()->kind);
    return kinds;
  }

  int clicks = 0;
};

// The one click is the first tap's: the counting handler still runs although the list is cleared
// and the button destroyed in the same call. The second tap finds no button.
TEST_F(UiTest, AHandlerMayClearItsListAndDestroyItsButton) {
  const Ref<Button> button = Show<Button>("{size: 100, Button: {}}");
  button->onClick.Add([button] {
    button->onClick.Clear();
    button->Object().DestroyNow();
  });
  Counted(button);
  Tap();
  Tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, APressAndReleaseInOneFrameStillClickWhilePaused) {
  ShowButton();
  Time::SetScale(0);
  // Left in the queue, so that the press and the release share the single frame that the next line
  // steps.
  Do(Down, kMiddle, 0);
  Do(Up);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ASquashedButtonIsStillClickedAtItsEdge) {
  const Ref<Button> button = ShowButton();
  // One unit inside the right edge, which is at 100. Held for 20 frames the button is narrower
  // than 190, its edge within 95, so the finger is now outside what is drawn and the release must
  // count all the same.
  Do(Down, kMiddle + Vec2{99, 0}, 20);
  EXPECT_LT(button->Object().WorldRect().Size().x, 190);
  Do(Up, kMiddle + Vec2{99, 0}, 20);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->Object().WorldRect().Size().x, 200);
}

TEST_F(UiTest, SlidingOffOrLosingFocusIsNoClick) {
  const Ref<Button> button = ShowButton();
  Do(Down);
  Do(Up, {10, 10});

  Do(Down);
  // Drops the press, so the Up that follows has nothing to complete.
  Input::ReleaseAll();
  Do(Up);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, AModalInFrontBlocksUntilItLetsTouchesThrough) {
  const auto modal = Spawn<CanvasGroup>("{Canvas: 1, CanvasGroup: {}, children: {Dimmer: {anchor: fill, Image: {}}}}");
  const Ref<Button> button = ShowButton();
  // Hits are listed front first, and the button is among them although the dimmer keeps it from
  // being clicked.
  EXPECT_THAT(Ui::HitsAt(kMiddle), ElementsAre(modal->Object().Find("Dimmer"), Ref(button->Object())));
  Tap();
  EXPECT_EQ(clicks, 0);

  modal->blocksHits = false;
  Tap();
  EXPECT_EQ(clicks, 1);

  // The modal still lets touches through, so only this group, on the button's own canvas, can be
  // what stops the third tap.
  button->Object().Parent()->AddComponent<CanvasGroup>()->interactable = false;
  Tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ADragFromAButtonScrollsInsteadOfClicking) {
  const auto view = Show<ScrollView>(R"({size: 400, ClipRect: {}, ScrollView: Content, children: {
      Content: {anchor: top-edge, size: [0, 1400], Button: {squash: 1}}}})");
  const Ref<Button> button = Counted(view->content->GetComponent<Button>());
  Do(Down);
  // A release 5 units from the press is still a click.
  Do(Up, kMiddle + Vec2{0, 5});
  EXPECT_EQ(clicks, 1);

  Do(Down);
  Do(Move, kMiddle + Vec2{0, 100});
  EXPECT_FALSE(button->IsPressed());
  // The content is 1400 high in a view of 400, which leaves 1000 to scroll. It starts at the top,
  // 1, and a drag of 100 takes it to 1 - 100 / 1000 = 0.9.
  EXPECT_NEAR(view->NormalizedPosition().y, 0.9, 1e-4);
  Do(Up, kMiddle + Vec2{0, 100}, 5);
  EXPECT_GT(view->content->LocalPosition().y, 100) << "it glides on";
  // The view ends 200 below the middle. At 300 the content is there, but cut off by the ClipRect.
  Tap(kMiddle - Vec2{0, 300});
  EXPECT_EQ(clicks, 1) << "neither the drag nor a tap on the clipped part clicks";

  // Back at the top, a downward drag can only pull the content past its end, which gives the
  // negative position below.
  view->SetVerticalPosition(1);
  Do(Down);
  Do(Move, kMiddle - Vec2{0, 150});
  EXPECT_LT(view->content->LocalPosition().y, 0);
  Do(Up, kMiddle - Vec2{0, 150}, 90);
  EXPECT_EQ(view->content->LocalPosition().y, 0) << "it springs back";

  Input::QueueWheel(kMiddle, -50);
  Step();
  EXPECT_EQ(view->NormalizedPosition().y, 0);
}

TEST_F(UiTest, TogglesSlidersAndInputsTakeTheirValues) {
  const auto toggle = Show<Toggle>("{size: 100, Toggle: {}}");
  Tap();
  EXPECT_TRUE(toggle->IsOn());

  const auto slider = Show<Slider>("{size: [400, 100], Slider: {maxValue: 8, wholeNumbers: true}}");
  // Over the full width of 400 this is (200 + 110) / 400 = 0.775 of 8, or 6.2, which whole numbers
  // turn into 6.
  Tap(kMiddle + Vec2{110, 0});
  EXPECT_EQ(slider->Value(), 6);

  const auto input = Show<TextInput>("{size: 100, Text: {}, TextInput: {label: ., maxLength: 3}}");
  Tap();
  // The limit of 3 counts characters, not bytes: "aéé" stays and the backspace takes one whole é.
  // The tap in the corner then ends the input, so the "x" is not taken.
  Input::QueueText("aééz");
  Step();
  Input::QueueKey(Key::Backspace, true);
  Step();
  Tap({10, 10});
  Input::QueueText("x");
  Step();
  EXPECT_EQ(input->label->text, "aé");
}

TEST_F(UiTest, ACanvasCoversTheScreenWhateverItsParent) {
  Screen::SetAspect(4.f / 3);
  const auto canvas = Spawn<Canvas>("{position: [3, 4], children: {Menu: {Canvas: 0}}}");
  // The width stays 1920 and the height follows the aspect, 1920 * 3 / 4 = 1440. The parent's
  // offset of [3, 4] must not show.
  EXPECT_EQ(canvas->Object().WorldRect(), (Rect{{0, 0}, {1920, 1440}}));
}

// Off takes neither room nor spacing. In the row, C starts at 50 + 10 + 30 + 10 = 100 and the
// fitted width is 140. In the grid, two cells of 45 and a gap of 10 fill the 100, so C opens the
// second row. In the table, C gets the third column, from 10 + 20 = 30 to 100.
TEST_F(UiTest, LayoutsSkipInactiveChildrenAndFitThem) {
  const std::string children = "children: {A: {size: [50, 20]}, Off: {active: false}, B: {size: 30}, C: {size: 40}}";
  // The last child's place within its parent, and the parent's size.
  const std::tuple<std::string, Rect, Vec2> cases[] = {
      {"RowLayout: {spacing: 10, fitWidth: true}", {{100, 30}, {140, 70}}, {140, 100}},
      {"ColumnLayout: {padding: 5, align: [0, 1]}", {{5, 5}, {45, 45}}, {100, 100}},
      {"GridLayout: {cellSize: 45, spacing: 10, fitHeight: true}", {{0, 0}, {45, 45}}, {100, 100}},
      {"TableLayout: {columnWidths: [10, 20, 70], rowHeight: 50}", {{30, 25}, {100, 75}}, {100, 100}}};
  for (const auto& [layout, place, size] : cases) {
    SCOPED_TRACE(layout);
    const SceneObject& parent =
        Show<Layout>("{size: 100, anchor: bottom-left, " + layout + ", " + children + "}")->Object();
    EXPECT_EQ(parent.Find("C")->WorldRect(), place);
    EXPECT_EQ(parent.Size(), size);
  }
}

TEST_F(UiTest, TextWrapsAndShrinksToStayInItsRectangle) {
  const auto label = Show<Text>("{size: [300, 120], Text: {size: 40}}");
  for (const auto& [text, shrinks] : {std::pair{"OK", false},
                                      {"Two lines of plain text", false},
                                      {"1,234,567,890,123,456,789", true},
                                      {"A speech that goes on and on and on, far too long for its bubble", true}}) {
    label->text = text;
    const Rect box = label->Object().WorldRect();
    // The union equals the box only if the text lies wholly inside it. The long number has no
    // space to wrap at, and the speech wraps into too many lines, so both must shrink.
    EXPECT_EQ(box.Union(label->Bounds()), box) << text;
    EXPECT_EQ(label->FittedSize() < 40, shrinks) << text;
  }
}

TEST_F(UiTest, TagsAreNotCharactersButStrayBracketsAre) {
  const auto label = Show<Text>("{Text: {}}");
  label->text = "<b>é</b> <color=#ff0000>1 < 2</color> <x>\xff";
  EXPECT_EQ(label->PlainText(), "é 1 < 2 <x>\xff");
  // Seven for "é 1 < 2", a space, three for the unknown tag "<x>", which stays as text, and one
  // for the byte that is not valid UTF-8.
  EXPECT_EQ(label->CharacterCount(), 12);
}

TEST_F(UiTest, AnImageCoversItsShareAndKeepsAnUnslicedShape) {
  struct Coverage final : Painter {
    void DrawQuad(const std::shared_ptr<const Bitmap>&, std::span<const Vertex, 4> c, Blend) override {
      // Half the cross product of the diagonals is the area of a quad in either winding. It also
      // holds for one with two corners together, which is a triangle.
      area += std::abs(Cross(c[2].position - c[0].position, c[3].position - c[1].position)) / 2;
    }
    float area = 0;
  };
  const auto image = Show<Image>("{size: [200, 100], Image: {fill: 0.25}}");
  const auto covered = [&] {
    Coverage painter;
    image->Draw(painter);
    return painter.area;
  };
  for (const FillMode mode : EnumMembers<FillMode>()) {
    image->fillMode = mode;
    // A quarter of 200 * 100, whatever shape the mode cuts.
    EXPECT_NEAR(covered(), 5000, 1) << EnumName(mode);
  }
  image->fill = 1;
  image->textureOffset = {0.3, -0.2};
  // A square sprite without slices on an image twice as wide as high: the whole 10000 must still
  // be covered, and the texture offset must not move the shape.
  image->sprite = Sprite::FromImage(platform::Image({8, 8}));
  EXPECT_NEAR(covered(), 10000, 1);
}

TEST_F(UiTest, TheShortestTapIsAStartAHoldAndARelease) {
  using enum GestureKind;
  Do(Down, kMiddle, 0);
  Do(Up, kMiddle, 0);
  // Both phases reach the first step together, yet the touch is spread over three frames, one
  // gesture in each.
  EXPECT_THAT(TakeGestures(), ElementsAre(TouchStart, TouchHeld, TouchUp));

  ShowButton();
  Do(Down, kMiddle, 0);
  Do(Up, kMiddle, 0);
  EXPECT_THAT(TakeGestures(), ElementsAre(TouchStart, HeldOverUi, UpOverUi));

  Do(Down, kMiddle, 3);
  Input::ReleaseAll();
  EXPECT_THAT(TakeGestures(), ElementsAre(TouchUp));

  Gestures::SetEnabled(false);
  Do(Down, kMiddle, 0);
  EXPECT_THAT(TakeGestures(), ElementsAre());
}

// A button that goes away when clicked, as a dialog's does, and may turn gestures back on as it goes.
TEST_F(UiTest, ATouchThatClicksAButtonAwayNeverBecomesATouchOnTheField) {
  using enum GestureKind;
  const auto show = [this](bool resumes) {
    const Ref<Button> button = ShowButton();
    // Hiding the button takes the UI from under the finger while the touch is still ending. With
    // `resumes`, gestures also come back within that same click, when the rest of the touch could
    // pass for one on the field.
    button->onClick.Add([button, resumes] {
      button->Object().SetActive(false);
      if (resumes) Gestures::SetEnabled(true);
    });
  };
  show(false);
  Do(Down, kMiddle, 0);
  Do(Up, kMiddle, 0);
  EXPECT_THAT(TakeGestures(), ElementsAre(TouchStart, HeldOverUi, UpOverUi));

  for (const int frames : {0, 1, 5}) {
    show(true);
    Gestures::SetEnabled(false);
    Do(Down, kMiddle, frames);
    Do(Up, kMiddle, 0);
    EXPECT_THAT(TakeGestures(), ElementsAre()) << frames;
  }
  // One from the first button and one for each of the three frame counts.
  EXPECT_EQ(clicks, 4);

  // A finger that rests on a button from before they came back is not held either, but the next touch is seen.
  show(false);
  Gestures::SetEnabled(false);
  Do(Down, kMiddle, 2);
  Gestures::SetEnabled(true);
  Step(2);
  EXPECT_FALSE(Gestures::Current());
  Do(Up);
  Do(Down, kMiddle, 0);
  Do(Up, kMiddle, 0);
  EXPECT_THAT(TakeGestures(), ElementsAre(TouchStart, TouchHeld, TouchUp));
  EXPECT_EQ(clicks, 5);
}

// As when a finger comes down on the field during a count before the fight, or behind a dialog's dimmer.
TEST_F(UiTest, AFingerPressedOffAnyControlWhileGesturesAreOffIsHeldFromTheFirstFrameThatTheyAreOn) {
  using enum GestureKind;
  const Vec2 slid = kMiddle + Vec2{50, 0};
  for (const bool isBehindAPanel : {false, true}) {
    // The panel stays for the rest of the test, so the touch after the loop is over it as well.
    if (isBehindAPanel) Show<Image>("{anchor: fill, Image: {}}");
    Gestures::SetEnabled(false);
    Do(Down, kMiddle, 3);
    Do(Move, slid, 3);
    EXPECT_FALSE(Gestures::Current());
    Gestures::SetEnabled(true);
    Step();
    ASSERT_TRUE(Gestures::Current());
    EXPECT_EQ(Gestures::Current()->kind, isBehindAPanel ? HeldOverUi : TouchHeld);
    // The gesture begins where the finger is now, not where it came down.
    EXPECT_EQ(Gestures::Current()->position, slid);
    Do(Up, kMiddle, 0);
    EXPECT_THAT(TakeGestures(), ElementsAre(isBehindAPanel ? UpOverUi : TouchUp)) << isBehindAPanel;
  }

  // Lifted before they come back, it was never a touch on the field.
  Gestures::SetEnabled(false);
  Do(Down, kMiddle, 2);
  Do(Up);
  Gestures::SetEnabled(true);
  EXPECT_THAT(TakeGestures(), ElementsAre());
}

TEST_F(UiTest, AGesturePicksTheUiThenTheTouchLayerThenWhatIsDrawnInFront) {
  Spawn("Camera:");
  Spawn("{CircleCollider: 1, SpriteRenderer: {sortingOrder: 1}}");
  const auto front = Spawn("{CircleCollider: 1, SpriteRenderer: {sortingOrder: 2}}");
  // Both circles are at the same place, so only the sorting order, 2 over 1, decides. The finger
  // stays down for the rest of the test, and the pick follows what appears under it.
  Do(Down);
  EXPECT_EQ(Gestures::Current()->pickedObject, front);

  // It has no renderer, so the layer alone puts it before the sprites.
  const auto area = Spawn("{CircleCollider: 1, layer: Touch}");
  Step();
  EXPECT_EQ(Gestures::Current()->pickedObject, area);

  const Ref<Button> button = ShowButton();
  EXPECT_FALSE(Gestures::Current()->pickedObject);
  EXPECT_EQ(Gestures::Current()->pickedUi, Ref(button->Object()));
}

}  // namespace
