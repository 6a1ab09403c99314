/*
 * Runs playtest scripts against a small scene and checks both their successes and the messages of
 * their failures. A Driver owns the running application; RunScript feeds it commands line by line
 * and throws Failure at the first that goes wrong. The scene replaces the game's first one at
 * launch, and its Tally component gives the scripts something to click, call and read. The last
 * tests cover the template check and the gallery, which runs a folder of scripts.
 */
#include "playtest/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content_files.h"
#include "engine/ui/button.h"
#include "platform/files.h"
#include "playtest/check.h"
#include "playtest/gallery.h"

namespace playtest {

// Counts the clicks of its buttons.
class Tally : public Component {
 public:
  // The names given here are what the scene and the scripts use, as in playtest.Tally.count or
  // call playtest.Tally.Add.
  void Describe(Fields& fields) override {
    fields.Optional("buttons", buttons);
    fields.State("count", count);
    fields.Method("Add", &Tally::Add);
    fields.Method("Break", &Tally::Break);
  }

 private:
  // Keeps the sum in the preferences too. After a restart count is 0 again while the saved tally
  // remains, which lets a script tell the two apart.
  void Add(int amount) { Device::Current().preferences.SetInt("tally", count += amount); }
  void Break() { throw std::runtime_error("it broke"); }

  std::vector<Ref<Button>> buttons;
  int count = 0;
};

namespace {

using testing::HasSubstr;

// The listed buttons fail to be tapped for one reason each, except One: Off is disabled, Under
// lies beneath the larger Lid, Away is beyond the screen and Faded is transparent. Bad throws when
// clicked. Title repeats the label of One without being a button, and Spinner keeps the picture
// moving.
constexpr char kScene[] = R"(
children:
  Menu:
    Canvas:
    playtest.Tally: [One, Off, Under, Away, Faded]
    children:
      Title: {position: [0, 400], Text: GO}
      One: {size: 100, Button: {onClick: {call: Add, argument: 1}}, children: {Label: {Text: GO}}}
      Off: {size: 100, position: [200, 0], Button: {interactable: false}}
      Under: {size: 100, position: [400, 0], Button: {}}
      Lid: {size: 120, position: [400, 0], Image: {}}
      Away: {size: 100, position: [2000, 0], Button: {}}
      Faded: {size: 100, position: [-200, 0], opacity: 0, Button: {}, Text: GHOST}
      Bad: {size: 100, position: [-400, 200], Button: Break}
      Spinner: {Text: {text: Rook, size: 200}, position: [0, -300], Animator: ui/spin}
)";

class Playtest : public testing::Test {
 protected:
  Playtest() { StartAfresh(); }

  void StartAfresh() {
    // Has to come before the launch, as the scene names playtest.Tally.
    RegisterComponents<Tally>();
    // Replaces any earlier driver. The scene is substituted from the launching hook, so it is in
    // place whenever a script says launch.
    driver.emplace().launching.Add([] { Content::Substitute(std::string("scenes/") + kFirstScene + ".yaml", kScene); });
  }

  // Empty when it passes.
  std::string Complaint(const std::string& script) {
    try {
      RunScript(*driver, script);
      return "";
    } catch (const Failure& failure) {
      return failure.what();
    }
  }

  std::optional<Driver> driver;
};

TEST_F(Playtest, AScriptTapsByLabelPathAndPointAndKeepsItsSave) {
  // Three taps on One add 1 each and the call adds 7, which makes 10. The label GO also belongs to
  // Title, so the first tap must pick the text that sits on a button. The restart clears the count
  // but neither the tally nor the values set before the launch.
  EXPECT_EQ(Complaint(R"(
    pref name "a \"b\" # c"  # a comment
    pref share 0.1
    launch
    tap "GO"
    tap playtest.Tally.buttons[0]
    tap 960 540
    call playtest.Tally.Add 7
    expect field playtest.Tally.count == 10
    expect field playtest.Tally.count > 9
    expect not text "GHOST"
    restart
    until screen playtest.Tally within 1
    expect field playtest.Tally.count <= 0
    expect pref tally >= 10
    expect pref share == 0.1
    expect pref name == "a \"b\" # c"
    expect pref missing == ""
  )"),
            "");
}

TEST_F(Playtest, AFailureGivesItsLineItsReasonAndADump) {
  // Pairs a command with the reason it must fail for. Tally lists five buttons, so index 5 is past
  // the end. The point 560 340 is Bad: 400 left of the centre at 960 540 and 200 above it.
  const std::pair<std::string, std::string> cases[] = {{"tap playtest.Tally.buttons[1]", "disabled"},
                                                       {"tap playtest.Tally.buttons[2]", "covered by"},
                                                       {"tap playtest.Tally.buttons[3]", "off screen"},
                                                       {"tap playtest.Tally.buttons[4]", "hidden"},
                                                       {"tap playtest.Tally.buttons[5]", "leads to no object"},
                                                       {"tap 560 340", "it broke"},
                                                       {"expect pref tally != 0", "it is '0'"},
                                                       {"until text \"NEVER\" within 0.5", "within 0.5 s"},
                                                       {"expect not screen Typo", "no component class named 'Typo'"},
                                                       {"expect not field playtest.Tally.typo == 1", "no field 'typo'"},
                                                       {"wait soon", "expected a number"},
                                                       {"back twice", "did not expect 'twice'"},
                                                       {"dance", "no command 'dance'"}};
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT(Complaint("launch\n" + line), AllOf(HasSubstr("script:2:"), HasSubstr(reason), HasSubstr("\"GO\"")));
  }
}

TEST_F(Playtest, TheSameScriptGivesTheSamePicture) {
  const auto picture = [&](const std::string& script) {
    // A new driver for every picture, so nothing carries over from the one before.
    StartAfresh();
    RunScript(*driver, script);
    return driver->Capture();
  };
  const platform::Image first = picture("launch\nwait 1");
  EXPECT_TRUE(first == picture("launch\nwait 1"));
  // Shows that the scene does change with time; without this, the equality above could hold for a
  // still picture.
  EXPECT_FALSE(first == picture("launch\nwait 2"));
}

TEST_F(Playtest, TheCheckListsEveryErrorOfEveryTemplate) {
  driver->LaunchEmpty();
  // Two mistakes in one template, one of them in a child: the check must go on after the first.
  Template::FromText("{Image: no/such, children: {Child: {Text: {colour: 1}}}}");
  Template::FromText("{Gadget: {}}");
  std::set<std::string> errors;
  LoadAllTemplates(errors);
  // A superset, so errors from other templates do not disturb this test.
  EXPECT_THAT(errors, testing::IsSupersetOf({HasSubstr("no/such"), HasSubstr("colour"), HasSubstr("Gadget")}));
}

// A script sets up the save it needs, so a run on the save of another, or of the same one before, would go astray.
TEST(Gallery, EveryRunOfAScriptStartsOnAnEmptySave) {
  const platform::TemporaryDirectory scripts;
  const platform::TemporaryDirectory saves;
  const platform::TemporaryDirectory shots;
  // Reads seen as 0 and then sets it to 1, so a save left by an earlier run, size or script would
  // fail the first line.
  const std::string script = "expect pref seen == 0\npref seen 1\nlaunch\nrestart\n";
  platform::ReplaceFile(scripts.Path() / "one.play", "# sizes: all\n" + script);
  platform::ReplaceFile(scripts.Path() / "two.play", script);
  // The second run finds the save folders of the first already there.
  for (int run = 0; run < 2; ++run) {
    std::set<std::string> errors;
    RunGalleryScripts({.saveDirectory = saves.Path(), .shotDirectory = shots.Path()}, scripts.Path(), errors);
    EXPECT_THAT(errors, testing::IsEmpty()) << run;
  }
  // The header of the first script asks for all sizes, and each size has a save folder named after
  // script and size.
  EXPECT_TRUE(std::filesystem::exists(saves.Path() / "one-1024x768"));
}

}  // namespace
}  // namespace playtest
