/*
 * Small checks on the developer tools: switching ad networks with an empty list, moving a path
 * whose children are detached, and building drop-down options with and without strings.
 */
#include "game/devtools/ad_samples.h"
#include "game/devtools/field_markers.h"
#include "game/devtools/path_gizmos.h"
#include "game/services/ads/ad_manager.h"
#include "support/app_test.h"

namespace {

using Samples = AppTest;

TEST_F(Samples, AnEmptyOrderOfNetworksIsNotSwitched) {
  app->Launch("Test-Ads");
  AdManager::Instance()->Settings.prioritys.clear();
  EXPECT_TRUE(FindFirst<AdTestSample>()->Object().Call("SwitchNetwork"));
  EXPECT_THAT(AdManager::Instance()->Settings.prioritys, testing::IsEmpty());
  EXPECT_FALSE(Logged("Switch "));
}

TEST_F(Samples, DetachedChildrenStayBehindWhileTheirPathMoves) {
  // End starts at {1, 2} and the path moves by {5, 0}, so a child that was still attached would
  // finish at {6, 2}.
  const auto path = Spawn<DrawPathGizmos>("{DrawPathGizmos: , children: {End: {position: [1, 2]}}}");
  path->DetachChild();
  path->Object().Translate({5, 0});
  path->ReAttachChild();
  EXPECT_EQ(path->Object().Find("End")->Position(), Vec2(1, 2));
}

TEST(FieldMarkers, ADropDownsFirstStringIsItsLabelIfItHasAny) {
  EXPECT_THAT(DropDownSelectionAttribute({"Size", "Small", "Large"}).options, testing::ElementsAre("Small", "Large"));
  EXPECT_EQ(DropDownSelectionAttribute(std::vector<std::string>()).label, "");
}

}  // namespace
