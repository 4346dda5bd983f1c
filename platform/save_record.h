#pragma once
// The game's local save record: a named key-value store kept in one file, made durable only
// at an explicit flush. A damaged file never stops the game: it is kept aside for inspection
// and the record starts empty. A file the system failed to read is no damaged one: it stays as
// it is and the record writes nothing this run.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/value.h"

namespace plat {

// What a record may do with its folder.
enum class SaveAccess {
  Write,     // the game keeps the folder: it reads, tidies and writes there
  ReadOnly,  // another game keeps it, or it cannot be kept: read only, nothing touched
};

class SaveRecord {
 public:
  // The file is folder / (name + ".json"); the folder is created on the first flush.
  SaveRecord(std::string name, std::filesystem::path folder, SaveAccess access = SaveAccess::Write);

  // The user's home as the password database gives it, if it does.
  using HomeLookup = std::function<std::optional<std::filesystem::path>()>;
  static std::optional<std::filesystem::path> passwordDatabaseHome();
  // $XDG_DATA_HOME/<game> when that is an absolute path, else $HOME/.local/share/<game> when
  // $HOME is one, else <home>/.local/share/<game> with the password database's home when that
  // is one; nothing when none is. A relative path would move with the working folder.
  static std::optional<std::filesystem::path> defaultFolder(
      const std::string& gameFolderName, const HomeLookup& passwordHome = passwordDatabaseHome);

  // Replaces the values in memory by the file's. A missing file gives an empty record; a file
  // that cannot be read as a record is renamed to <file>.damaged-<n> (a fresh n, so earlier
  // ones survive), reported once on stderr, and the record starts empty; so is a file that is
  // not a regular file or is larger than a megabyte. Leftover temporary files of an interrupted
  // flush are removed first. A file the system failed to open or read (an I/O error, no file
  // handles or memory left, no permission) is left where it is, the record starts empty and
  // writes nothing from then on, said once. Read only, the record reads and reports but moves
  // and removes nothing. Never throws.
  // Call it before the first flush, or the flush replaces the stored values unseen.
  void open();
  // False when flushes write nothing: the record is read only, or its file could not be read.
  bool saves() const { return access_ == SaveAccess::Write && !unread_; }

  bool has(const std::string& key) const { return values_.contains(key); }
  // nullptr when absent. The pointer stays valid until that key is set, removed or cleared.
  const Value* get(const std::string& key) const;
  // Setting the empty value removes the key: a key is present only while it holds a value.
  void set(const std::string& key, Value v);
  void remove(const std::string& key) { values_.erase(key); }
  void clear() { values_.clear(); }

  // Writes the values in memory atomically: a reader sees either the previous record or the new
  // one, never a mix, even after a crash or power loss. Returns false and reports on stderr on
  // failure, leaving the previous file untouched. Never throws. A record that does not save
  // returns false at once, without a word (it said why when it began).
  // When the file still is the one this record read or wrote last and holds these very bytes,
  // there is nothing to write (a replay that ends where the stored progress stood, a settings
  // write that changes nothing) and the flush succeeds without touching the disk.
  bool flush();

  const std::filesystem::path& file() const { return file_; }

 private:
  // Deletes the temporary files of flushes that were cut short (a kill, a power loss); the
  // record and the copies kept aside are never touched.
  void removeFlushLeftovers() const;
  // The file could not be read: it stays, the record saves nothing, and says so once.
  void keepUnread(const std::string& why);
  void reportOnce(const std::string& what);

  // Which file the path named when it was last read or written: a file replaced, removed or
  // written behind the record's back has another one.
  struct FileStamp {
    unsigned long long device = 0, inode = 0, size = 0;
    long long modifiedSec = 0, modifiedNsec = 0, changedSec = 0, changedNsec = 0;
    bool operator==(const FileStamp&) const = default;
  };
  static std::optional<FileStamp> stampOf(const std::filesystem::path& file);

  std::string name_;
  std::filesystem::path folder_;
  std::filesystem::path file_;
  SaveAccess access_;
  bool unread_ = false;  // the file could not be read this run
  bool said_ = false;    // a read-only or unread record tells its state once
  std::map<std::string, Value> values_;
  std::optional<FileStamp> known_;  // the file as last read or written, with its bytes:
  std::string knownBytes_;
};

}  // namespace plat
