#pragma once
// One game at a time keeps a save folder. The game that holds the folder's lock (an advisory
// flock on a lock file in it, let go when the game ends, however it ends) reads and writes its
// records there; another game on the same folder reads them and touches nothing, or the two
// would write over each other's progress and remove each other's flushes under way.
#include <filesystem>
#include <string>

namespace plat {

class SaveFolderLock {
 public:
  static constexpr const char* kFileName = "plonvik.lock";

  // Takes the lock without waiting, making the folder and the lock file when they are missing.
  explicit SaveFolderLock(const std::filesystem::path& folder);
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  bool held() const { return held_; }
  // Why the lock is not held: "another game is using it", or what the system said.
  const std::string& why() const { return why_; }

 private:
  int fd_ = -1;
  bool held_ = false;
  std::string why_;
};

}  // namespace plat
