#include "platform/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace plat {

namespace {

std::string errnoText(int err) {
  return std::error_code(err, std::generic_category()).message();
}

}  // namespace

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    why_ = "cannot be made (" + ec.message() + ")";
    return;
  }
  const std::filesystem::path file = folder / kFileName;
  // Read only is enough to lock; O_NONBLOCK: a pipe put in its place never stalls the start.
  fd_ = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    why_ = "its lock file cannot be opened (" + errnoText(errno) + ")";
    return;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    why_ = "its lock file is not a regular file";
    return;
  }
  int result;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    held_ = true;
  } else if (errno == EWOULDBLOCK) {
    why_ = "another game is using it";
  } else if (errno == ENOLCK || errno == EOPNOTSUPP) {
    // A file system that keeps no locks cannot tell a second game; the game saves there as it
    // would on its own rather than never.
    held_ = true;
  } else {
    why_ = "it cannot be locked (" + errnoText(errno) + ")";
  }
}

SaveFolderLock::~SaveFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace plat
