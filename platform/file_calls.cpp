#include "platform/file_calls.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace plat::file_calls {

namespace {

Fault g_fault;

// True when the fault fails this call; errno then holds its error.
bool failed(Call call) {
  if (!g_fault) return false;
  int err = g_fault(call);
  if (err == 0) return false;
  errno = err;
  return true;
}

}  // namespace

InjectedFault::InjectedFault(Fault fault) {
  if (g_fault) throw std::logic_error("one injected fault at a time");
  g_fault = std::move(fault);
}

InjectedFault::~InjectedFault() {
  g_fault = nullptr;
}

int open(const char* path, int flags, mode_t mode) {
  return failed(Call::Open) ? -1 : ::open(path, flags, mode);
}

ssize_t read(int fd, void* buf, size_t count) {
  return failed(Call::Read) ? -1 : ::read(fd, buf, count);
}

int createUnique(char* pattern, int suffixLength, int flags) {
  return failed(Call::Create) ? -1 : ::mkostemps(pattern, suffixLength, flags);
}

ssize_t write(int fd, const void* buf, size_t count) {
  return failed(Call::Write) ? -1 : ::write(fd, buf, count);
}

int fsync(int fd) {
  return failed(Call::Sync) ? -1 : ::fsync(fd);
}

int rename(const char* from, const char* to) {
  return failed(Call::Rename) ? -1 : std::rename(from, to);
}

}  // namespace plat::file_calls
