#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/preference_values.h"

namespace platform {

// The disk behind Preferences: prefs.json, the previous good one as prefs.json.bak, a lock on their folder, and the
// thread that writes them. A damaged file is set aside under a new name and never overwritten.
class SaveFile {
 public:
  // Locks the folder and reads the newest whole snapshot into `loaded`. Throws std::runtime_error.
  SaveFile(const std::filesystem::path& folder, PreferenceValues& loaded);
  ~SaveFile();

  // Queues a snapshot in place of any that is not yet written. A write that fails is tried again.
  void Submit(PreferenceValues snapshot);

  // Writes the queued snapshot on the calling thread. False if that failed.
  bool WritePending();

  std::vector<std::string> TakeMessages();

 private:
  void Lock();
  PreferenceValues Load();
  void SetDamagedFilesAside();
  void Write(const PreferenceValues& snapshot);
  void WriteUntilStopped(std::stop_token stop);
  void Tell(std::string message);

  const std::filesystem::path folder;
  std::optional<FileDescriptor> folderLock;

  std::mutex diskMutex;  // Guards the next three, and is taken before queueMutex.
  std::vector<std::filesystem::path> damagedFiles;
  std::string lastGoodText;
  bool failing = false;

  std::mutex queueMutex;  // Guards the next two, and is never held while the disk works.
  std::optional<PreferenceValues> pending;
  std::vector<std::string> messages;

  std::condition_variable_any wake;
  std::jthread writer;
};

}  // namespace platform
