#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An open file or folder, closed when this goes.
class FileDescriptor {
 public:
  // Takes the flags of open(2). Throws std::system_error.
  FileDescriptor(const std::filesystem::path& path, int flags);
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return descriptor; }

 private:
  int descriptor;
};

// The file's bytes, or nothing if there is no such file. Throws std::system_error if it is there but unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces a file so that, whenever the power fails, it holds either all of its old bytes or all of the new ones.
// Throws std::system_error.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
