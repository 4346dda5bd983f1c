#include "platform/save_record.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/bounded_file.h"
#include "platform/file_calls.h"
#include "platform/json_document.h"
#include "platform/quoted_text.h"

namespace plat {
namespace {

using json = nlohmann::json;
using Values = std::map<std::string, Value>;

// File layout: {"format":1,"values":{key:{"t":"bool"|"number"|"text","v":...}}}. The kind tag
// keeps 7 a number and "7" a text across a round trip.
constexpr int kFormat = 1;

void report(const std::string& what) {
  std::cerr << "save record: " << what << std::endl;
}

std::string errnoText(int err) {
  return std::error_code(err, std::generic_category()).message();
}

// JSON has no spelling for NaN or infinities; they are stored as texts under the number tag so
// that such a value can never turn the whole file into a damaged one.
json encodeNumber(double d) {
  if (std::isnan(d)) return "nan";
  if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
  return d;
}

std::optional<double> decodeNumber(const json& v) {
  if (v.is_number()) return v.get<double>();
  if (!v.is_string()) return std::nullopt;
  const auto& s = v.get_ref<const std::string&>();
  if (s == "nan") return std::nan("");
  if (s == "inf") return HUGE_VAL;
  if (s == "-inf") return -HUGE_VAL;
  return std::nullopt;
}

json encode(const Values& values) {
  json entries = json::object();
  for (const auto& [key, value] : values) {
    if (auto* b = std::get_if<bool>(&value)) {
      entries[key] = {{"t", "bool"}, {"v", *b}};
    } else if (auto* d = std::get_if<double>(&value)) {
      entries[key] = {{"t", "number"}, {"v", encodeNumber(*d)}};
    } else if (auto* s = std::get_if<std::string>(&value)) {
      entries[key] = {{"t", "text"}, {"v", *s}};
    }
  }
  return {{"format", kFormat}, {"values", std::move(entries)}};
}

std::optional<Value> decodeEntry(const json& entry) {
  if (!entry.is_object()) return std::nullopt;
  auto t = entry.find("t");
  auto v = entry.find("v");
  if (t == entry.end() || v == entry.end() || !t->is_string()) return std::nullopt;
  const auto& kind = t->get_ref<const std::string&>();
  if (kind == "bool" && v->is_boolean()) return Value(v->get<bool>());
  if (kind == "text" && v->is_string()) return Value(v->get<std::string>());
  if (kind == "number") {
    if (auto d = decodeNumber(*v)) return Value(*d);
  }
  return std::nullopt;
}

// Fills `out` or returns why the document is not a record.
std::optional<std::string> decode(const std::string& text, Values& out) {
  json doc;
  try {
    doc = parseJson(text);
  } catch (const JsonError& e) {
    return e.what();
  }
  if (!doc.is_object()) return "not a JSON object";
  auto format = doc.find("format");
  if (format == doc.end() || !format->is_number_integer() || *format != kFormat) {
    return "unknown format";
  }
  auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) return "no table of values";
  for (const auto& [key, entry] : values->items()) {
    auto value = decodeEntry(entry);
    if (!value) return "a value of the wrong shape or type";
    out[key] = std::move(*value);
  }
  return std::nullopt;
}

// The temporary file of a flush: <name>.json.XXXXXX.tmp, six letters or digits in between.
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempRandomChars = 6;

bool isFlushLeftover(const std::string& fileName, const std::string& recordFileName) {
  const std::size_t want = recordFileName.size() + 1 + kTempRandomChars + kTempSuffix.size();
  if (fileName.size() != want || !fileName.starts_with(recordFileName + ".") ||
      !fileName.ends_with(kTempSuffix))
    return false;
  for (std::size_t i = recordFileName.size() + 1; i < recordFileName.size() + 1 + kTempRandomChars;
       ++i) {
    unsigned char c = static_cast<unsigned char>(fileName[i]);
    if (!std::isalnum(c)) return false;
  }
  return true;
}

// Renames `file` to the first free <file>.damaged-<n>; an earlier damaged copy is never replaced.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string& why) {
  constexpr int kMaxCopies = 100000;
  for (int n = 1; n <= kMaxCopies; ++n) {
    std::filesystem::path target = file;
    target += ".damaged-" + std::to_string(n);
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      return target;
    }
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) break;
    // The file system cannot refuse to replace; look first instead.
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) continue;
    if (::rename(file.c_str(), target.c_str()) == 0) return target;
    break;
  }
  why = errnoText(errno);
  return std::nullopt;
}

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = file_calls::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL); there the
// rename is as durable as that file system allows.
bool syncFolder(const std::filesystem::path& folder, std::string& why) {
  const char* name = folder.empty() ? "." : folder.c_str();
  int fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    why = errnoText(errno);
    return false;
  }
  bool ok = file_calls::fsync(fd) == 0 || errno == EINVAL;
  if (!ok) why = errnoText(errno);
  ::close(fd);
  return ok;
}

}  // namespace

SaveRecord::SaveRecord(std::string name, std::filesystem::path folder, SaveAccess access)
    : name_(std::move(name)),
      folder_(std::move(folder)),
      file_(folder_ / (name_ + ".json")),
      access_(access) {}

std::optional<std::filesystem::path> SaveRecord::passwordDatabaseHome() {
  constexpr std::size_t kMaxBuffer = 1u << 20;
  long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
  for (;;) {
    passwd entry{};
    passwd* found = nullptr;
    int err = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (err == ERANGE && buffer.size() < kMaxBuffer) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (err != 0 || !found || !entry.pw_dir) return std::nullopt;
    return std::filesystem::path(entry.pw_dir);
  }
}

std::optional<std::filesystem::path> SaveRecord::defaultFolder(const std::string& gameFolderName,
                                                               const HomeLookup& passwordHome) {
  auto absolute = [](const char* variable) -> std::optional<std::filesystem::path> {
    const char* value = std::getenv(variable);
    if (!value || !std::filesystem::path(value).is_absolute()) return std::nullopt;
    return std::filesystem::path(value);
  };
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (auto xdg = absolute("XDG_DATA_HOME")) return *xdg / gameFolderName;
  std::optional<std::filesystem::path> home = absolute("HOME");
  if (!home) home = passwordHome();
  if (!home || !home->is_absolute()) return std::nullopt;
  return *home / ".local" / "share" / gameFolderName;
}

void SaveRecord::removeFlushLeftovers() const {
  std::error_code ec;
  const std::string recordName = file_.filename().string();
  std::filesystem::directory_iterator it(folder_.empty() ? "." : folder_, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!isFlushLeftover(name, recordName)) continue;
    std::error_code typeEc;
    if (it->symlink_status(typeEc).type() != std::filesystem::file_type::regular) continue;
    if (::unlink(it->path().c_str()) == 0)
      report("removed " + quotePath(it->path()) + ", left by a write that was cut short");
  }
}

std::optional<SaveRecord::FileStamp> SaveRecord::stampOf(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  FileStamp s;
  s.device = static_cast<unsigned long long>(st.st_dev);
  s.inode = static_cast<unsigned long long>(st.st_ino);
  s.size = static_cast<unsigned long long>(st.st_size);
  s.modifiedSec = st.st_mtim.tv_sec;
  s.modifiedNsec = st.st_mtim.tv_nsec;
  s.changedSec = st.st_ctim.tv_sec;
  s.changedNsec = st.st_ctim.tv_nsec;
  return s;
}

void SaveRecord::reportOnce(const std::string& what) {
  if (said_) return;
  said_ = true;
  report(what);
}

void SaveRecord::keepUnread(const std::string& why) {
  values_.clear();
  unread_ = true;
  reportOnce(quotePath(file_) + " could not be read (" + why +
             "); it is left as it is and progress will not be saved this run");
}

void SaveRecord::open() {
  values_.clear();
  known_.reset();
  try {
    // Only the game that keeps the folder tidies it: another's flush may be under way.
    if (access_ == SaveAccess::Write) removeFlushLeftovers();
    std::string why;
    // The file's stamp on both sides of the read: equal, the bytes read are what it holds.
    std::optional<FileStamp> before = stampOf(file_);
    FileRead read = readBoundedFile(file_, kRecordMaxBytes);
    switch (read.status) {
      case FileStatus::Missing:
        return;
      case FileStatus::Refused:
        // The system failed to read a file that may be whole: it must not be taken for damage.
        if (read.error != 0) return keepUnread(read.reason);
        why = "cannot be read (" + read.reason + ")";
        break;
      case FileStatus::Read:
        if (auto damage = decode(read.bytes, values_)) {
          why = "is damaged (" + *damage + ")";
        } else {
          if (before && stampOf(file_) == before) {
            known_ = before;
            knownBytes_ = std::move(read.bytes);
          }
          return;
        }
        break;
    }
    values_.clear();
    if (access_ == SaveAccess::ReadOnly) {
      reportOnce(quotePath(file_) + " " + why + "; left as it is, starting empty");
      return;
    }
    std::string moveWhy;
    if (auto aside = moveAside(file_, moveWhy)) {
      report(quotePath(file_) + " " + why + "; kept as " + quotePath(*aside) + ", starting empty");
    } else {
      report(quotePath(file_) + " " + why + " and could not be moved aside (" + moveWhy +
             "); starting empty");
    }
  } catch (const std::exception& e) {
    keepUnread(e.what());
  }
}

const Value* SaveRecord::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void SaveRecord::set(const std::string& key, Value v) {
  if (std::holds_alternative<std::monostate>(v)) {
    values_.erase(key);
  } else {
    values_[key] = std::move(v);
  }
}

bool SaveRecord::flush() {
  if (!saves()) return false;
  std::string text;
  try {
    // Texts that are not UTF-8 get U+FFFD in place of the bad bytes rather than failing every
    // later flush.
    text = encode(values_).dump(1, ' ', false, json::error_handler_t::replace) + "\n";
  } catch (const std::exception& e) {
    report("cannot write " + quotePath(file_) + " (" + e.what() + ")");
    return false;
  }

  if (known_ && text == knownBytes_ && stampOf(file_) == known_) return true;
  known_.reset();

  std::error_code ec;
  if (!folder_.empty()) std::filesystem::create_directories(folder_, ec);
  if (ec) {
    report("cannot create folder " + quotePath(folder_) + " (" + ec.message() + ")");
    return false;
  }

  // The temporary file sits next to the record so that the rename never crosses file systems.
  std::string pattern = (folder_ / (name_ + ".json.XXXXXX.tmp")).string();
  std::vector<char> tmpName(pattern.begin(), pattern.end());
  tmpName.push_back('\0');
  int fd =
      file_calls::createUnique(tmpName.data(), static_cast<int>(kTempSuffix.size()), O_CLOEXEC);
  if (fd < 0) {
    report("cannot create a file in " + quotePath(folder_) + " (" + errnoText(errno) + ")");
    return false;
  }

  const char* step = nullptr;
  if (!writeAll(fd, text)) {
    step = "write";
  } else if (file_calls::fsync(fd) != 0) {
    step = "sync";
  }
  int err = errno;
  if (::close(fd) != 0 && !step) {
    step = "close";
    err = errno;
  }
  if (!step && file_calls::rename(tmpName.data(), file_.c_str()) != 0) {
    step = "replace";
    err = errno;
  }
  if (step) {
    ::unlink(tmpName.data());
    report(std::string("cannot ") + step + " " + quotePath(file_) + " (" + errnoText(err) + ")");
    return false;
  }

  std::string why;
  if (!syncFolder(folder_, why)) {
    report("cannot sync folder " + quotePath(folder_) + " (" + why + ")");
    return false;
  }
  known_ = stampOf(file_);
  knownBytes_ = std::move(text);
  return true;
}

}  // namespace plat
