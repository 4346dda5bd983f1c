#pragma once
// The game clock with one-shot delays and repeating intervals, in whole milliseconds.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace plat {

class Clip;
using Ms = std::int64_t;

// The explicit mark of a timer that belongs to nothing: it fires whatever became of whoever
// started it. Timers are bound to an owner unless they say this.
struct Unbound {};
inline constexpr Unbound unbound{};

class Clock {
 public:
  Ms now() const { return now_; }

  // Ids are never 0. A timer bound to its owner is dropped the moment the owner leaves the
  // display tree (a null owner has always left), so a clip never clears its own timers when it
  // goes; an unbound one always fires.
  int delay(Ms ms, Clip* owner, std::function<void()> fn) {
    return add(ms, false, owner, true, std::move(fn));
  }
  int delay(Ms ms, Unbound, std::function<void()> fn) {
    return add(ms, false, nullptr, false, std::move(fn));
  }
  int interval(Ms ms, Clip* owner, std::function<void()> fn) {
    return add(ms, true, owner, true, std::move(fn));
  }
  int interval(Ms ms, Unbound, std::function<void()> fn) {
    return add(ms, true, nullptr, false, std::move(fn));
  }
  // Clearing 0, an unknown or an already-cleared id does nothing.
  void clear(int id);
  bool active(int id) const { return timers_.count(id) != 0; }
  std::size_t pending() const { return timers_.size(); }
  std::optional<Ms> nextDue() const;

  // Fires, in order of due time and then of creation, every timer due at or before t; the
  // clock reads each timer's due time while it runs, and t afterwards.
  void runDue(Ms t);
  void setNow(Ms t) { now_ = t; }
  // Drops every timer bound to `owner`; called as the clip leaves the display tree.
  void ownerLeft(const Clip* owner);

 private:
  struct Timer {
    Ms due = 0, period = 0;
    std::uint64_t seq = 0;
    bool repeat = false, bound = false;
    std::weak_ptr<Clip> owner;
    const Clip* ownerAt = nullptr;  // its key in byOwner_
    std::uint64_t ownerLeaves = 0;
    std::shared_ptr<std::function<void()>> fn;
  };
  int add(Ms ms, bool repeat, Clip* owner, bool bound, std::function<void()> fn);
  bool ownerGone(const Timer& t) const;
  void erase(std::unordered_map<int, Timer>::iterator it);

  Ms now_ = 0;
  int nextId_ = 1;
  std::uint64_t nextSeq_ = 1;
  std::unordered_map<int, Timer> timers_;
  std::map<std::pair<Ms, std::uint64_t>, int> queue_;
  std::unordered_multimap<const Clip*, int> byOwner_;  // the bound timers by owner
};

}  // namespace plat
