/*
 * Exercises the preference store in memory and on disk. The disk tests give a store a temporary
 * folder, then read the files beside it or open a second store to see what a restart would find. A
 * store holds its folder while it lives, so scopes and temporaries here decide when the next one
 * may open. Between them the tests cover damaged files, failed writes and a process killed while
 * saving.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <thread>

#include "platform/files.h"
#include "platform/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Save : public testing::Test {
 protected:
  void Put(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

  // Parses the file itself instead of asking a store, so it shows what has really reached the
  // disk. A missing or unparsable file gives -1; a parsed one must contain gold, or at() throws.
  int StoredGold(const std::string& name = "prefs.json") {
    const auto parsed = ParsePreferences(ReadFile(folder / name).value_or(""));
    return parsed ? std::get<int>(parsed->values.at("gold")) : -1;
  }

  // Polls for up to 6000 * 10 ms, a minute, because writes may finish in the background. The
  // condition must bear being called repeatedly.
  static bool Eventually(const std::function<bool()>& holds) {
    for (int tries = 0; tries < 6000 && !holds(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return holds();
  }

  // Must stay above folder, which is initialised from it.
  TemporaryDirectory temporary;
  const fs::path folder = temporary.Path();
};

TEST(Preferences, AKeyHasOneValueOfOneType) {
  Preferences store;
  store.SetInt("gold", 12);
  EXPECT_EQ(store.GetInt("gold", -1), 12);
  // The key holds an int, so reading it as a float yields the fallback and no conversion.
  EXPECT_EQ(store.GetFloat("gold", 2), 2);
  store.SetString("gold", "lots");
  EXPECT_EQ(store.GetInt("gold", -1), -1);
  EXPECT_EQ(store.GetString("gold"), "lots");
  store.DeleteKey("gold");
  EXPECT_FALSE(store.HasKey("gold"));
}

TEST_F(Save, AwkwardValuesSurviveARestart) {
  {
    // Neither folder exists yet. Nothing here calls SaveNow, so the values reach the disk through
    // the end of this scope at the latest.
    Preferences store(folder / "new" / "folder");
    store.SetInt("least", std::numeric_limits<int>::min());
    // Needs a double: floats of this size lie 32 apart and would lose the 1.25.
    store.SetFloat("stamp", 295'000'001.25);
    store.SetFloat("whole", 1);
    // Not a number comes back as a stored 0, not as the fallback 5, and infinity as the largest
    // float.
    store.SetFloat("nan", std::nan(""));
    store.SetFloat("infinite", INFINITY);
    store.SetString("text", "\"Việt\"\n");
    // These bytes are not valid UTF-8. They must not spoil the file for the other values; what
    // they read back as is left open.
    store.SetString("bytes", "\xff\xfe");
  }
  Preferences store(folder / "new" / "folder");
  EXPECT_THAT(store.TakeMessages(), IsEmpty());
  EXPECT_EQ(store.GetInt("least"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetDouble("stamp"), 295'000'001.25);
  EXPECT_EQ(store.GetFloat("whole"), 1);
  EXPECT_EQ(store.GetFloat("nan", 5), 0);
  EXPECT_EQ(store.GetFloat("infinite"), std::numeric_limits<float>::max());
  EXPECT_EQ(store.GetString("text"), "\"Việt\"\n");
}

TEST_F(Save, OnlyFinishedFramesAreWrittenAndThePreviousOneIsTheBackup) {
  try {
    Preferences store(folder);
    store.SetInt("gold", 1);
    ASSERT_TRUE(store.SaveNow());
    store.SetInt("gold", 2);
    // Marks the frame with gold 2 as finished; the write itself is awaited below.
    store.Flush();
    store.SetInt("gold", 3);
    EXPECT_TRUE(Eventually([&] { return StoredGold() == 2; }));
    // Destroys the store while an exception unwinds the stack. Gold 3 was never flushed, so it
    // must not be written, unlike the values of a store that closes normally.
    throw std::logic_error("the frame is cut short");
  } catch (const std::logic_error&) {
  }
  EXPECT_EQ(StoredGold(), 2);
  EXPECT_EQ(StoredGold("prefs.json.bak"), 1);
}

TEST_F(Save, ADamagedFileIsKeptAndTheBackupUsed) {
  Put("prefs.json.bak", R"({"int": {"gold": 7}})");
  int number = 0;
  // An empty object counts as damage too. The 100,000 open brackets would exhaust the stack of a
  // parser that recurses without a limit.
  for (const std::string& damage : {std::string(), std::string(R"({"int": {"go)"), std::string("[]"), std::string("{}"),
                                    std::string(R"({"int": 3})"), std::string(100'000, '[')}) {
    Put("prefs.json", damage);
    Preferences store(folder);
    EXPECT_EQ(store.GetInt("gold"), 7);
    EXPECT_THAT(store.TakeMessages(), ElementsAre(HasSubstr("backup was loaded")));
    // The number rises from 1 to 6, so a later damaged file never replaces one kept earlier.
    EXPECT_EQ(ReadFile(folder / ("prefs.json.damaged-" + std::to_string(++number))), damage);
    // The store is still open here: the backup's contents are put back as the main file without
    // waiting for a change.
    EXPECT_EQ(StoredGold(), 7);
  }
}

TEST_F(Save, WithBothFilesDamagedANewGameBeginsAndBothAreKept) {
  Put("prefs.json", "one");
  Put("prefs.json.bak", "two");
  // The temporary store is gone at the end of the statement, which frees the folder for the second
  // one below.
  EXPECT_THAT(Preferences(folder).TakeMessages(), ElementsAre(HasSubstr("new game")));
  EXPECT_EQ(ReadFile(folder / "prefs.json.damaged-1"), "one");
  EXPECT_EQ(ReadFile(folder / "prefs.json.bak.damaged-1"), "two");
  EXPECT_THAT(Preferences(folder).TakeMessages(), IsEmpty());
}

TEST_F(Save, OneBadEntryDoesNotCostTheRest) {
  // The second number is 2^64 - 1, too large for an int, and the third entry is a string in the
  // int section.
  Put("prefs.json", R"({"int": {"gold": 7, "huge": 18446744073709551615, "text": "x"}})");
  Preferences store(folder);
  EXPECT_EQ(store.Values(), (PreferenceValues{{"gold", 7}}));
  EXPECT_THAT(store.TakeMessages(), ElementsAre(HasSubstr("Part of your save")));
  // The original is kept whole, since the next write would drop the two refused entries.
  EXPECT_TRUE(fs::exists(folder / "prefs.json.damaged-1"));
}

TEST_F(Save, AFullDiskIsReportedOnceAndTheWriteTriedAgain) {
  Put("prefs.json", R"({"int": {"gold": 7}})");
  Preferences store(folder);
  // Writing goes through this temporary name. The link sends it to a device that fails with "No
  // space left", while the real save stays untouched.
  fs::create_symlink("/dev/full", folder / "prefs.json.tmp");
  store.SetInt("gold", 8);
  EXPECT_FALSE(store.SaveNow());
  EXPECT_FALSE(store.SaveNow());
  EXPECT_THAT(store.TakeMessages(), ElementsAre(HasSubstr("No space left")));
  EXPECT_EQ(StoredGold(), 7);

  fs::remove(folder / "prefs.json.tmp");
  // Nothing is set or saved again after the failure, so the store has to retry by itself.
  EXPECT_TRUE(Eventually([&] { return StoredGold() == 8; }));
}

TEST_F(Save, ASecondCopyAndAnUnreadableSaveAreRefused) {
  const auto open = [&] { Preferences store(folder); };
  {
    const Preferences first(folder);
    EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
  }
  // A directory of that name exists but cannot be read as a file. It must not pass for a missing
  // save, which would start a new game.
  fs::create_directory(folder / "prefs.json");
  EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot read the save in " + folder.string())));
}

// A child process saves in a loop until it is killed, and the parent then opens what is left.
// Gold, the long text and items are all derived from one count, so a mixture of two snapshots
// would show.
TEST_F(Save, KilledWhileWritingItReopensToAWholeSnapshot) {
  constexpr int kPrice = 3;
  int itemsBefore = 0;
  for (int round = 0; round < 40; ++round) {
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t shopper = fork();
    ASSERT_GE(shopper, 0);
    if (shopper == 0) {
      Preferences store(folder);
      for (;;) {
        const int items = store.GetInt("items") + 1;
        store.SetInt("gold", store.GetInt("gold") - kPrice);
        store.SetString("long", std::string(50'000, 'a' + items % 26));
        store.SetInt("items", items);
        // The mark goes out after the save has succeeded. _exit leaves without running the
        // destructors and test code inherited from the parent.
        if (!store.SaveNow() || write(saved[1], "!", 1) != 1) _exit(1);
      }
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read below
    // return 0 instead of blocking.
    close(saved[1]);
    char mark;
    EXPECT_EQ(read(saved[0], &mark, 1), 1);
    // The delay grows from 0 to 39 * 317 = 12,363 microseconds, so the kill lands at different
    // points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 317));
    kill(shopper, SIGKILL);
    waitpid(shopper, nullptr, 0);
    // Closed only once the child is gone; earlier, its next mark would end it with SIGPIPE
    // instead.
    close(saved[0]);

    Preferences store(folder);
    const int items = store.GetInt("items");
    ASSERT_THAT(store.TakeMessages(), IsEmpty());
    // The mark promised at least one save in this round, so the count must have grown.
    ASSERT_GT(items, itemsBefore);
    ASSERT_EQ(store.GetInt("gold"), -kPrice * items);
    ASSERT_EQ(store.GetString("long"), std::string(50'000, 'a' + items % 26));
    itemsBefore = items;
  }
}

}  // namespace
}  // namespace platform
