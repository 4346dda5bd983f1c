#pragma once
// The system calls through which the game reads and writes the files it keeps (the save record,
// the files it reads as outside input), with room for a fault in between: a test makes one fail
// as a sick disk, a full system or a busy one would, where the system itself would not oblige.
#include <sys/types.h>

#include <functional>

namespace plat::file_calls {

enum class Call { Open, Read, Create, Write, Sync, Rename };

// Returns the errno that the call fails with, or 0 to let the system make it.
using Fault = std::function<int(Call)>;

// Puts a fault in every call made while it stands; one at a time.
class InjectedFault {
 public:
  explicit InjectedFault(Fault fault);
  ~InjectedFault();
  InjectedFault(const InjectedFault&) = delete;
  InjectedFault& operator=(const InjectedFault&) = delete;
};

// As the system calls of the same names; a failed one returns -1 with errno set.
int open(const char* path, int flags, mode_t mode = 0);
ssize_t read(int fd, void* buf, size_t count);
// mkostemps: a fresh file from a pattern ending in XXXXXX and suffixLength more characters.
int createUnique(char* pattern, int suffixLength, int flags);
ssize_t write(int fd, const void* buf, size_t count);
int fsync(int fd);
int rename(const char* from, const char* to);

}  // namespace plat::file_calls
