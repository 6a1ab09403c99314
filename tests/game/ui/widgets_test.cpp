/*
 * Tests small reusable widgets on their own, each spawned from a line of inline text without a
 * whole screen around it. Most of them change over time, so the checks step frames or wait and
 * then read the text or the position. The scrolling list has a fixture that records which rows
 * were loaded since the last scroll.
 */
#include "engine/ui/text.h"
#include "game/core/money_system.h"
#include "game/ui/widgets/count_down_ui.h"
#include "game/ui/widgets/list.h"
#include "game/ui/widgets/number_counter_effect.h"
#include "game/ui/widgets/tele_type_effect.h"
#include "game/ui/widgets/top_bar_menu.h"
#include "support/app_test.h"

using testing::ElementsAre;

namespace {

using Widgets = AppTest;

class ScrollingList : public AppTest {
 protected:
  // Rows of 100 in a view of 250.
  void Make(int items, const std::string& options = "") {
    list = Spawn<AddComponent::List>("{size: 250, ScrollView: Content, children: {Content: {}}, AddComponent.List: {" +
                                     options + "_content: Content, _scrollRect: .}}");
    // Set before Create, so that the first rows are recorded too.
    list->onItemLoaded = [this](AddComponent::ListItemBase& row) { loaded.push_back(row.Index); };
    list->Create(items, Template::FromText("{size: 100, AddComponent.ListItemBase: {}}"));
    Step();
  }
  SceneObject& Content() { return *list->Object().Find("Content"); }
  void ScrollTo(float distance) {
    // Forgets the earlier loads, so that a test sees those caused by this scroll.
    loaded.clear();
    Content().SetLocalPosition({0, distance});
    Step(2);
  }
  std::vector<int> Shown() {
    std::vector<int> indices;
    for (const auto& row : list->Rows()) indices.push_back(row->Index);
    return indices;
  }

  Ref<AddComponent::List> list;
  std::vector<int> loaded;
};

TEST_F(ScrollingList, ReloadsOnlyTheRowsThatItMoves) {
  Make(20);
  // Three rows cover the view of 250, and three more are kept in reserve.
  EXPECT_THAT(loaded, ElementsAre(0, 1, 2, 3, 4, 5));
  ScrollTo(100);
  EXPECT_THAT(loaded, ElementsAre());
  // At 200 the top row moves to the end and becomes row 6. Its centre lies at -(6 * 100 + 50) =
  // -650.
  ScrollTo(200);
  EXPECT_THAT(loaded, ElementsAre(6));
  EXPECT_EQ(list->Rows().back()->Object().LocalPosition().y, -650);
}

TEST_F(ScrollingList, AFirstLongJumpLeavesNoBlankRows) {
  Make(20);
  // 20 rows of 100 less the view of 250 make 1750, the end of the list. The jump passes more rows
  // than the six that exist.
  ScrollTo(1750);
  EXPECT_THAT(Shown(), ElementsAre(14, 15, 16, 17, 18, 19));
  ScrollTo(0);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(ScrollingList, StepsOneRowForEachLongDrag) {
  Make(20, "_scrollOrientation: HORIZONTAL, _centerOnItem: true, ");
  ScrollView& view = *list->GetComponent<ScrollView>();
  // The rows build on one another: a pull of 10 springs back, 60 moves one row, 300 still moves
  // just one, and 60 the other way returns one.
  for (const auto& [pull, rest] : {std::pair{-10.f, 0.f}, {-60.f, -100.f}, {-300.f, -200.f}, {60.f, -100.f}}) {
    view.onDragBegin({});
    view.onDragEnd({.position = {pull, 0}});
    Step(2);
    EXPECT_EQ(Content().LocalPosition().x, rest);
  }
}

TEST_F(Widgets, ACounterStaysWithinItsRangeAndEndsExactly) {
  const auto counter = Spawn<NumberCounterEffect>("{Text: {}, NumberCounterEffect: D7}");
  const std::string& text = counter->GetComponent<Text>()->text;
  counter->SetValue(1000);
  counter->AddValue(250);
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    // Comparing as text works because both bounds are padded to the same seven digits.
    EXPECT_TRUE(text > "0001000" && text < "0001250") << text;
  }
  // The first count is still running. The new amount is added to its goal of 1250 and not to the
  // number on screen, which gives 2,000,000,001.
  counter->AddValue(1'999'998'751, "N0");
  Step(51);
  EXPECT_EQ(text, "2,000,000,001");
}

TEST_F(Widgets, TheTopBarShowsTheBalanceHoweverOftenItIsRefreshed) {
  MoneySystem::Instance().AddGolds(1200);
  const auto bar = Spawn<TopBarMenu>("extends: menus/top_bar");
  const std::string& gold = bar->buttonGold->Object().GetComponentInChildren<Text>()->text;
  bar->Refresh();
  Step();
  // Refreshing again straight away must not leave the label short of the balance.
  bar->Refresh();
  EXPECT_EQ(gold, "1,200");
  MoneySystem::Instance().WithdrawGolds(500);
  Wait(1);
  EXPECT_EQ(gold, "700");
}

TEST_F(Widgets, ACountdownTakesItsFirstSecondAtOnceAndReplacesTheLast) {
  const auto countdown = Spawn<CountDownUI>("{Text: {}, CountDownUI: {}}");
  const std::string& text = countdown->GetComponent<Text>()->text;
  int endings = 0;
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second. The last one is taken off at once.
  countdown->StartCountDown(90061, {});
  EXPECT_EQ(text, "1d, 01:01:00");
  // Replaces the running countdown. It shows 2 at once and 1 after a second, which is what stands
  // there at 1.5.
  countdown->StartCountDown(3, [&] { ++endings; });
  Wait(1.5f);
  EXPECT_EQ(text, "00:01");
  EXPECT_EQ(endings, 0);
  Wait(3);
  EXPECT_EQ(endings, 1);
}

TEST_F(Widgets, TypingGoesOnWhilePausedAndReportsItsEndOnce) {
  Time::SetScale(0);
  const auto typing = Spawn<TeleTypeEffect>("{Text: Hold the line, TeleTypeEffect: {}}");
  int endings = 0;
  typing->OnFirstTimeFinished = [&](TeleTypeEffect&) { ++endings; };
  // Typing advances although the game's time stands still.
  Wait(0.32f);
  EXPECT_EQ(typing->GetComponent<Text>()->visibleCharacters, 4);
  typing->ForceFinish();
  // The second call finds the typing finished and must not report again. A count of -1 shows the
  // whole text.
  typing->ForceFinish();
  Wait(1);
  EXPECT_EQ(typing->GetComponent<Text>()->visibleCharacters, -1);
  EXPECT_EQ(endings, 1);
}

}  // namespace
