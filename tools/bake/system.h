#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string ReadFile(const fs::path& path);

// Replaces the file in one step, so that a running game never reads half of it.
void WriteFile(const fs::path& path, std::string_view bytes);

// The files with this extension anywhere under a folder, sorted. A missing folder has none.
std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension);

// "ui/button" for "art/ui/button.svg" under "art".
std::string NameWithin(const fs::path& folder, const fs::path& file);

std::vector<std::string> SplitWords(const std::string& text);

// Runs a program, without a shell, and returns all it printed. Throws unless it succeeds.
std::string Run(const std::vector<std::string>& command);

// A fresh folder that is removed, with its contents, along with this object.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const fs::path& parent = fs::temp_directory_path());
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const fs::path& Path() const { return path; }
  fs::path operator/(const fs::path& name) const { return path / name; }

 private:
  fs::path path;
};

}  // namespace bake
