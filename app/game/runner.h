#pragma once
// The headless script runner: plays a script of taps, waits and checks against a runtime on
// its virtual clock, and reports every check that does not hold.
//
// How it plays:
// - The whole script is read first; a line that cannot be read stops the run before anything
//   is played (exit 2).
// - `tap` presses and releases at the same point with no time in between: the game sees the
//   tap-down and the tap-up in the same turn. Scripts say `wait` where a real player pauses.
// - `tapto` taps with no time between the taps.
// - `drag` presses, moves the pointer in five even steps, running one display frame after
//   each, and releases at the target's centre.
// - A pointer command on a missing or hidden object, or a `tapto` that runs out of taps, is a
//   failure that ends the script: what follows would only fail for the same reason.
// - A failed expectation is reported and the script goes on. Numbers match within 1e-6,
//   `expect alpha` within 0.01. `expect visible` is whether the player can see the object (it
//   and every clip above it visible); `expect field PATH.visible` reads its own flag.
// - An exception thrown by the game is a failure that ends the script.
// - After the game has exited, only `expect` and `dump` lines may follow.
// - Every error the runtime reports (an unknown label, a missing class) is printed with the
//   line that caused it and counts as a failure.
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "app/game/script.h"
#include "platform/runtime.h"

namespace game {

class Runner {
 public:
  // The level scene that a path's first name `level` stands for, or null when there is none.
  using LevelResolver = std::function<plat::Clip*()>;

  Runner(plat::Runtime& rt, LevelResolver level);

  // Failures, warnings, dumps and the summary go to out; unreadable scripts to err.
  void setOutput(std::ostream& out, std::ostream& err) {
    out_ = &out;
    err_ = &err;
  }
  // Where the pointer of tap, press, release, hover, tapto and drag goes: by default straight
  // to the runtime's input; a window tool sends it through the window as mouse events.
  struct PointerDevice {
    std::function<void(plat::Point)> down, move, up;
  };
  void setPointer(PointerDevice device) { device_ = std::move(device); }
  // Called at every `shot NAME` line with NAME (a window tool saves a picture there).
  void setShot(std::function<void(const std::string& name)> fn) { shot_ = std::move(fn); }
  // Called after every line played (a window tool draws the display there).
  void setAfterEachLine(std::function<void()> fn) { afterEachLine_ = std::move(fn); }
  // Bounds of the time one line may ask for; by default a day, frames at the game's rate.
  void setLimits(const ScriptLimits& limits) { limits_ = limits; }
  // Plays a script; returns 0 when every check held, 1 when one failed, 2 for a script error.
  // Ends with the line "N passed, M failed".
  int run(const std::filesystem::path& file);
  int run(std::istream& in, const std::string& name);

  int passed() const { return passed_; }
  int failed() const { return failed_; }
  int warnings() const { return warnings_; }
  // Lines of the last run at which the game threw an exception (each also a failure): told
  // from the report's text, which may echo a script's own words.
  int exceptions() const { return exceptions_; }

 private:
  enum class Outcome { Next, Stop };
  struct Aim {
    plat::Handle<plat::Clip> clip;
    plat::Point at;
  };

  int play(std::string_view text, const std::string& name);
  Outcome play(const Command& c);
  Outcome pointer(const Command& c);
  Outcome tapTo(const Command& c);
  Outcome drag(const Command& c);
  void expect(const Command& c);

  // Finds the clip at a dot path; `level` first stands for the level scene, and where
  // shellAllowed, `shell` first for the document object. Null with the reason in why.
  plat::Clip* resolve(const std::string& path, std::string& why, bool shellAllowed = false) const;
  std::optional<Aim> aim(const Command& c, const std::string& path);
  // Returns what takes the pointer at the aim, when it looked.
  std::optional<plat::Clip*> warnIfTaken(const Command& c, const std::string& path, const Aim& a,
                                         bool tap);
  // `hit`: what warnIfTaken found there just before, so that it is not looked up again.
  void tapAt(plat::Point p, std::optional<plat::Clip*> hit = std::nullopt);
  void down(plat::Point p);
  void move(plat::Point p);
  void up(plat::Point p);

  Outcome fail(const Command& c, const std::string& message);
  // Counts a check that held; the message of one that failed is made only then, by check().
  bool passes(bool ok);
  void check(const Command& c, bool ok, const std::string& what, const std::string& expected,
             const std::string& got);
  void warn(const Command& c, const std::string& message);
  void reportRuntimeErrors(const std::string& where);
  std::string where(const Command& c) const;
  int finish(int code);

  plat::Runtime& rt_;
  LevelResolver level_;
  std::ostream* out_;
  std::ostream* err_;
  std::string name_;
  int passed_ = 0, failed_ = 0, warnings_ = 0, exceptions_ = 0;
  std::size_t errorsSeen_ = 0;
  std::optional<ScriptLimits> limits_;
  PointerDevice device_;
  std::function<void()> afterEachLine_;
  std::function<void(const std::string&)> shot_;
};

}  // namespace game
