#pragma once
// The runtime of one run of the game: the display tree with its document object at the root,
// the library, the clock, tweens, input and the device services. All on one thread; each turn
// runs input (delivered by the caller), display frames, timers, tweens, then the caller renders.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/clip.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/library.h"
#include "platform/save_folder_lock.h"
#include "platform/save_record.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/tweens.h"

namespace plat {

class Runtime {
 public:
  Runtime(Settings settings, bool headless);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime in use; there is one at a time.
  static Runtime& current();
  static bool exists();

  const Settings& settings() const { return settings_; }
  bool headless() const { return headless_; }
  Library& library() { return library_; }
  Clock& clock() { return clock_; }
  Tweener& tweens() { return tweens_; }
  Input& input() { return input_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  SoundService& sound() { return *sound_; }
  void setSound(std::unique_ptr<SoundService> s) { sound_ = std::move(s); }
  Links& links() { return links_; }
  AdService& ads() { return ads_; }

  // Save records live in this folder; empty: nowhere, they are kept in memory only.
  std::filesystem::path saveFolder;
  // Opened the first time it is asked for. The first one opened takes the save folder's lock
  // for the rest of the run: held, the records read and write there; else they only read, and
  // the game says once, naming the folder, that progress will not be saved.
  SaveRecord& record(const std::string& name);

  // The document object becomes the root of the display tree and joins the stage.
  void setRoot(ClipPtr root);
  Clip* root() const { return root_.get(); }

  // Called once every display frame, until removed or until the owner leaves the stage.
  void onFrame(std::string key, std::function<void()> fn, Clip* owner = nullptr);
  void offFrame(const std::string& key);
  long long frames() const { return frames_; }
  // When the next display frame is due.
  Ms nextFrameTime() const { return frameTime(frames_ + 1); }

  // Runs every display frame and timer up to time t, each at its own time, in order. The clock
  // never passes kClockEnd (about 35,000 years); a time beyond it, or a negative step, is cut.
  // Frames that would change nothing (no clip plays, no frame listener, no tween) are counted
  // but not run: a long idle wait costs its timers, not its frames.
  static constexpr Ms kClockEnd = Ms{1} << 50;
  void advanceTo(Ms t);
  void advanceBy(Ms ms);
  // Runs n display frames (with the timers due between them).
  void runFrames(long long n);

  // A playing clip on the stage asks to be advanced each display frame; the list forgets it
  // once it stops or leaves.
  void listPlaying(Clip& clip) { playing_.push_back(clip.weak_from_this()); }
  // Tells this runtime from the ones before it.
  std::uint64_t serial() const { return serial_; }

  // A fault in the game's use of the platform (an unknown label, a missing class): reported
  // with the clip's name, counted, never a crash.
  void error(const std::string& message);
  const std::vector<std::string>& errors() const { return errors_; }
  void trace(const std::string& message);
  bool tracing = false;

 private:
  Ms frameTime(long long index) const;
  // The last frame whose time lies before `before` and at or before t.
  long long lastIdleFrame(std::optional<Ms> before, Ms t) const;
  bool framesIdle() const;
  // A listed clip that moves at the next frame: playing, on this runtime's stage.
  bool playsOnStage(Clip& c) const;
  void runFrame();
  void advancePlaying();

  Settings settings_;
  bool headless_;
  Library library_;
  Clock clock_;
  Tweener tweens_{clock_};
  Input input_;
  Lifecycle lifecycle_;
  std::unique_ptr<SoundService> sound_;
  Links links_;
  AdService ads_;
  std::optional<SaveFolderLock> saveFolderLock_;  // let go after the records
  std::map<std::string, std::unique_ptr<SaveRecord>> records_;
  ClipPtr root_;
  struct FrameListener {
    std::function<void()> fn;
    bool bound = false;
    std::weak_ptr<Clip> owner;
    std::uint64_t ownerLeaves = 0;
  };
  std::map<std::string, FrameListener> frameListeners_;
  std::vector<std::weak_ptr<Clip>> playing_;
  std::uint64_t serial_;
  long long frames_ = 0;  // display frames run so far
  std::vector<std::string> errors_;
};

inline Runtime& rt() {
  return Runtime::current();
}

}  // namespace plat
