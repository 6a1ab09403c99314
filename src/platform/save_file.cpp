/*
 * Saves the preferences from a background thread. The constructor locks the folder, loads the save
 * or its backup, and writes back what it had to recover before the thread starts. From then on a
 * snapshot goes from Submit into the one-place queue `pending`, and WritePending takes it from
 * there to Write. A failed write puts its snapshot back unless a newer one has come. The
 * destructor stops the thread and makes the last write itself.
 */
#include "platform/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSaveName = "prefs.json";
constexpr std::string_view kBackupName = "prefs.json.bak";

// A shower of coins changes the store every frame; this gathers it into a few writes.
constexpr std::chrono::milliseconds kGatherTime(200);

// The first damaged copy becomes "prefs.json.damaged-1"; while a name is taken the number goes up,
// so earlier copies are kept.
fs::path UnusedNameForDamaged(const fs::path& file) {
  for (int number = 1;; ++number) {
    fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
    if (!fs::exists(name)) return name;
  }
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder, PreferenceValues& loaded) : folder(folder) {
  try {
    Lock();
    loaded = Load();
  } catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("Cannot read the save in {}: {}.", folder.string(), error.code().message()));
  }
  WritePending();
  writer = std::jthread([this](std::stop_token stop) { WriteUntilStopped(stop); });
}

SaveFile::~SaveFile() {
  // The stop ends the thread's waits at once and it returns without writing, so a snapshot may
  // still be queued after the join.
  writer.request_stop();
  writer.join();
  WritePending();
}

void SaveFile::Lock() {
  fs::create_directories(folder);
  // Locking the folder itself works where it is read-only, and leaves nothing stale after a crash.
  folderLock.emplace(folder, O_RDONLY | O_DIRECTORY);
  if (flock(folderLock->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("Another copy of the game is already using the save in {}.", folder.string()));
  }
}

PreferenceValues SaveFile::Load() {
  for (const std::string_view name : {kSaveName, kBackupName}) {
    const std::optional<std::string> text = ReadFile(folder / name);
    if (!text) continue;
    std::optional<ParsedPreferences> parsed = ParsePreferences(*text);
    if (!parsed || parsed->unusableEntries > 0) damagedFiles.push_back(folder / name);
    if (!parsed) continue;

    // Formatted again from the values that could be read, so the backup written from it carries no
    // damaged entry.
    lastGoodText = FormatPreferences(parsed->values);
    if (name == kBackupName && damagedFiles.empty()) {
      Tell("Your save was missing, so its backup was loaded.");
    } else if (name == kBackupName) {
      Tell(fmt::format("Your save was damaged, so its backup was loaded. The damaged file is kept in {}.",
                       folder.string()));
    } else if (!damagedFiles.empty()) {
      Tell(fmt::format("Part of your save was damaged and was left out. The damaged file is kept in {}.",
                       folder.string()));
    }
    if (name == kBackupName || !damagedFiles.empty()) pending = parsed->values;
    return std::move(parsed->values);
  }
  if (!damagedFiles.empty()) {
    Tell(fmt::format(
        "Your save was damaged and has no usable backup, so a new game begins. The damaged file is kept in {}.",
        folder.string()));
    // There is nothing to restore, but Write runs only when a snapshot is queued, and it is Write
    // that sets the damaged files aside.
    pending.emplace();
  }
  return {};
}

void SaveFile::SetDamagedFilesAside() {
  // A rename that throws leaves its file in the list for the next try.
  for (; !damagedFiles.empty(); damagedFiles.pop_back()) {
    const fs::path& file = damagedFiles.back();
    if (fs::exists(file)) fs::rename(file, UnusedNameForDamaged(file));
  }
}

void SaveFile::Write(const PreferenceValues& snapshot) {
  fs::create_directories(folder);
  SetDamagedFilesAside();
  // The backup gets the text of the write before: after snapshots A and B in a new folder,
  // prefs.json holds B and the backup A.
  if (!lastGoodText.empty()) ReplaceFile(folder / kBackupName, lastGoodText);
  std::string text = FormatPreferences(snapshot);
  ReplaceFile(folder / kSaveName, text);
  lastGoodText = std::move(text);
}

void SaveFile::Submit(PreferenceValues snapshot) {
  const std::lock_guard lock(queueMutex);
  pending = std::move(snapshot);
  wake.notify_one();
}

bool SaveFile::WritePending() {
  const std::lock_guard diskLock(diskMutex);
  std::optional<PreferenceValues> snapshot;
  {
    const std::lock_guard lock(queueMutex);
    snapshot.swap(pending);
  }
  if (!snapshot) return true;

  try {
    Write(*snapshot);
    failing = false;
  } catch (const std::system_error& error) {
    // Only the first failure in a row is told. Tell locks queueMutex, so it must come before the
    // lock below.
    if (!std::exchange(failing, true)) {
      Tell(fmt::format("Your progress cannot be saved in {}: {}. The game will keep trying.", folder.string(),
                       error.code().message()));
    }
    const std::lock_guard lock(queueMutex);
    if (!pending) pending = std::move(snapshot);
    wake.notify_one();
  }
  return !failing;
}

void SaveFile::WriteUntilStopped(std::stop_token stop) {
  for (;;) {
    {
      std::unique_lock lock(queueMutex);
      wake.wait(lock, stop, [this] { return pending.has_value(); });
      // The predicate is never true, so this sleeps the full 200 ms unless stopped, with the lock
      // released. At 60 snapshots a second about 12 arrive meanwhile, and the last is written.
      wake.wait_for(lock, stop, kGatherTime, [] { return false; });
    }
    if (stop.stop_requested()) return;
    WritePending();
  }
}

void SaveFile::Tell(std::string message) {
  const std::lock_guard lock(queueMutex);
  messages.push_back(std::move(message));
}

std::vector<std::string> SaveFile::TakeMessages() {
  const std::lock_guard lock(queueMutex);
  return std::exchange(messages, {});
}

}  // namespace platform
