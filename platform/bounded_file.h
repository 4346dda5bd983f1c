#pragma once
// Reading a file the game did not write itself (a script, the save record, the settings, a
// manifest, a language table): only a regular file of a sane size is read, without ever blocking
// on a pipe or a device, and a refusal names the file and the reason.
#include <cstddef>
#include <filesystem>
#include <string>

namespace plat {

enum class FileStatus {
  Read,     // bytes holds the whole file
  Missing,  // no such file (or a part of its folder is not a folder)
  Refused,  // exists but is not read: reason says why
};

struct FileRead {
  FileStatus status = FileStatus::Missing;
  std::string bytes;
  std::string reason;  // "is a folder", "is larger than 1048576 bytes", "Permission denied"
  // Refused because the system failed to open or read it (an I/O error, no file handles left,
  // no memory, no permission): the errno, else 0. Such a file may well be fine the next time.
  int error = 0;
  bool ok() const { return status == FileStatus::Read; }
  // The reason, or "no such file" when missing.
  std::string why() const { return status == FileStatus::Missing ? "no such file" : reason; }
};

// Size bounds of the files the game reads, far above any real one.
inline constexpr std::size_t kScriptMaxBytes = 8u << 20;
inline constexpr std::size_t kRecordMaxBytes = 1u << 20;
inline constexpr std::size_t kSettingsMaxBytes = 1u << 20;
inline constexpr std::size_t kManifestMaxBytes = 16u << 20;
inline constexpr std::size_t kManifestPackMaxBytes = 64u << 20;
inline constexpr std::size_t kLanguageTableMaxBytes = 1u << 20;

// Reads at most maxBytes. Opens without blocking (a FIFO or a device never stalls the game) and
// checks what was opened, so a name swapped for a folder or a link to a device is refused too.
// An interrupted or busy call (EINTR, EAGAIN) is tried again a few times. Never throws for a
// file that is not there or not readable.
FileRead readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace plat
