/*
 * Reads whole files and replaces them by way of a temporary one, using POSIX calls. Checked turns
 * a failed call into std::system_error, and FileDescriptor closes by scope even then.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <typename Call>
auto Checked(const std::filesystem::path& path, Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path.string());
  }
}

}  // namespace

FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : descriptor(Checked(path, [&] { return open(path.c_str(), flags | O_CLOEXEC, 0644); })) {}

FileDescriptor::~FileDescriptor() { close(descriptor); }

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  // Only a missing file counts as nothing. After any other failure the open below is tried, and
  // throws if it fails too.
  if (access(path.c_str(), F_OK) != 0 && errno == ENOENT) return std::nullopt;
  const FileDescriptor file(path, O_RDONLY);
  std::string bytes;
  std::array<char, 1 << 16> block;
  // A count of 0 marks the end of the file; a short read is just appended.
  while (const ssize_t count = Checked(path, [&] { return read(file.Get(), block.data(), block.size()); })) {
    bytes.append(block.data(), count);
  }
  return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  // Kept in the same folder because rename cannot cross file systems.
  const std::filesystem::path temporary = path.string() + ".tmp";
  const FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  while (!bytes.empty()) {
    // write may accept only part of the bytes, so the rest goes round again.
    bytes.remove_prefix(Checked(path, [&] { return write(file.Get(), bytes.data(), bytes.size()); }));
  }
  // The bytes must be on disk before the rename, or a power cut could leave the real name on an
  // incomplete file.
  Checked(path, [&] { return fsync(file.Get()); });
  Checked(path, [&] { return rename(temporary.c_str(), path.c_str()); });
  // Some file systems cannot sync a folder, and the file is whole either way.
  fsync(FileDescriptor(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Get());
}

}  // namespace platform
