#include "platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include "platform/file_calls.h"

namespace plat {

namespace {

std::string errnoText(int err) {
  return std::error_code(err, std::generic_category()).message();
}

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a pipe (FIFO), not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
  if (S_ISSOCK(mode)) return "is a socket, not a regular file";
  return "is not a regular file";
}

FileRead refused(std::string reason) {
  FileRead r;
  r.status = FileStatus::Refused;
  r.reason = std::move(reason);
  return r;
}

FileRead systemFailed(int err) {
  FileRead r = refused(errnoText(err));
  r.error = err;
  return r;
}

// Makes a call again while it was interrupted or the system was busy, a bounded number of times
// so that a call that never gets through cannot hold the game.
template <typename Call>
auto retried(Call call) {
  constexpr int kTries = 10;
  constexpr auto kBusyPause = std::chrono::milliseconds(2);
  for (int tries = 1;; ++tries) {
    auto result = call();
    if (result >= 0 || tries == kTries || (errno != EINTR && errno != EAGAIN)) return result;
    if (errno == EAGAIN) std::this_thread::sleep_for(kBusyPause);
  }
}

std::string tooLarge(std::size_t maxBytes) {
  return "is larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

FileRead readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes) {
  // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one.
  int fd = retried(
      [&] { return file_calls::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT || err == ENOTDIR) return {};
    return systemFailed(err);
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return systemFailed(errno);
  if (!S_ISREG(st.st_mode)) return refused(kindOf(st.st_mode));
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes)
    return refused(tooLarge(maxBytes));

  FileRead r;
  r.status = FileStatus::Read;
  r.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buf[16384];
  for (;;) {
    ssize_t n = retried([&] { return file_calls::read(fd, buf, sizeof buf); });
    if (n == 0) break;
    if (n < 0) return systemFailed(errno);
    // A file that grows while it is read (or one whose size the system does not know) is
    // still held to the bound.
    if (r.bytes.size() + static_cast<std::size_t>(n) > maxBytes) return refused(tooLarge(maxBytes));
    r.bytes.append(buf, static_cast<std::size_t>(n));
  }
  return r;
}

}  // namespace plat
