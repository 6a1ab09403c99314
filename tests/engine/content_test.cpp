/*
 * Checks how YAML templates turn into scene objects: inheritance, error messages and layout.
 * Substitute puts text in place of a content file, which Spawn or Template::Named then reads by
 * name.
 */
#include "engine/content/content_files.h"
#include "engine/physics/collider.h"
#include "support/app_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Templates = AppTest;

TEST_F(Templates, AnExtensionOverridesOnlyWhatItNames) {
  Content::Substitute("templates/base.yaml", R"(
    BoxCollider: {size: [2, 3], offset: [0, 1]}
    children:
      Kept: {position: [1, 0], BoxCollider: {offset: [5, 5]}}
      Dropped: {}
  )");
  const auto object = Spawn(R"(
    extends: base
    BoxCollider: [4, 4]
    children:
      Dropped: remove
      Kept: {CircleCollider: {replaces: BoxCollider, radius: 2}}
  )");
  // The short form sets only the size; the offset of [0, 1] comes from the base.
  EXPECT_EQ(object->GetComponent<BoxCollider>()->Bounds(), Rect::Around({0, 1}, {4, 4}));
  ASSERT_EQ(object->ChildCount(), 1);
  // The circle inherits the offset of the box it replaces: [1, 0] + [5, 5] gives the centre, and
  // radius 2 gives bounds of 4 by 4.
  EXPECT_EQ(object->Find("Kept")->GetComponent<Collider>()->Bounds(), Rect::Around({6, 5}, {4, 4}));
}

TEST_F(Templates, AMistakeIsReportedWithItsFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"Nonesuch: {}", "no component named 'Nonesuch'"},
      {"BoxCollider: {sise: 1}", "unknown field 'sise'"},
      {"BoxCollider: {size: big}", "expected a number"},
      {"Animator: {speed: 2}", "'clips' is required"},
      {"SpriteRenderer: no/such", "no sprite named 'no/such'"},
      {"extends: nothing", "no template named 'nothing'"},
      {"layer: Moon", "no physics layer named 'Moon'"},
      {"tag: twice", "given twice"},
      {"Animator: {clips: {clips: {a: {length: 1, events: {time: 0, call: Fly}}}}}", "calls 'Fly'"},
  };
  for (const auto& [line, message] : cases) {
    Content::Substitute("templates/wrong.yaml", "tag: first\n" + line);
    EXPECT_THAT([] { *Template::Named("wrong"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("templates/wrong.yaml:2"), HasSubstr(message))));
  }
}

TEST_F(Templates, RectanglesFollowTheirParentsSize) {
  const auto panel = Spawn(R"(
    size: [400, 200]
    children:
      Corner: {anchor: top-right, position: [-10, -10], size: [50, 20]}
      Inset: {anchor: fill, margins: [10, 20, 30, 40]}
  )");
  panel->SetSizeDelta({600, 200});
  // The panel now spans -300 to 300 by -100 to 100. The corner's own top right point lands on (300
  // - 10, 100 - 10) = (290, 90).
  EXPECT_EQ(panel->Find("Corner")->WorldRect(), (Rect{{240, 70}, {290, 90}}));
  // Margins run left, top, right, bottom: -300 + 10, 100 - 20, 300 - 30 and -100 + 40.
  EXPECT_EQ(panel->Find("Inset")->WorldRect(), (Rect{{-290, -60}, {270, 80}}));
}

}  // namespace
