/*
 * Gives the baking code whole-file reads and writes, sorted searches, child processes and
 * temporary folders. Failures surface as exceptions, thrown by Fail or by the filesystem library
 * itself. The exception is the removal of a temporary folder, whose errors are dropped.
 */
#include "bake/system.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bake {

std::string ReadFile(const fs::path& path) {
  std::string bytes(fs::file_size(path), '\0');
  // A file that has shrunk since its size was taken fails here; an empty one reads zero bytes and
  // succeeds.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
    Fail("cannot read {}", path.string());
  return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // The draft lies beside its target so that the rename stays within one file system, and the
  // process id keeps two processes from sharing a draft.
  const fs::path draft = fmt::format("{}.{}", path.string(), getpid());
  if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
    Fail("cannot write {}", path.string());
  }
  fs::rename(draft, path);
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string NameWithin(const fs::path& folder, const fs::path& file) {
  return file.lexically_relative(folder).replace_extension().generic_string();
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

// The words' own buffers are passed on, ended by the null that argv needs. In the result, standard
// output comes first and standard error after it, however the program mixed them.
std::string Run(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  // With descriptors left alone GLib need not fork, which is slow in a process this large.
  constexpr auto kFlags =
      static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_LEAVE_DESCRIPTORS_OPEN | G_SPAWN_CLOEXEC_PIPES);
  g_autofree char* output = nullptr;
  g_autofree char* errors = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, arguments.data(), nullptr, kFlags, nullptr, nullptr, &output, &errors, &status, &error)) {
    Fail("{}", error->message);
  }
  if (status != 0) Fail("`{}` failed: {}{}", fmt::join(command, " "), errors, output);
  return std::string(output) + errors;
}

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
  fs::create_directories(parent);
  std::string pattern = parent / "baking-XXXXXX";
  if (!g_mkdtemp_full(pattern.data(), 0777)) Fail("cannot make a folder in {}", parent.string());
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code is used because an exception leaving a destructor would end
  // the program.
  fs::remove_all(path, ignored);
}

}  // namespace bake
