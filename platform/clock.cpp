#include "platform/clock.h"

#include "platform/clip.h"

namespace plat {

int Clock::add(Ms ms, bool repeat, Clip* owner, bool bound, std::function<void()> fn) {
  if (ms < 0) ms = 0;
  int id = nextId_++;
  if (nextId_ <= 0) nextId_ = 1;  // ids stay positive
  Timer t;
  t.period = repeat && ms == 0 ? 1 : ms;  // a 0 ms interval would never let time move
  t.due = now_ + ms;
  t.seq = nextSeq_++;
  t.repeat = repeat;
  t.bound = bound;
  if (owner) {
    t.owner = owner->weak_from_this();
    t.ownerLeaves = owner->stageLeaves;
  }
  t.fn = std::make_shared<std::function<void()>>(std::move(fn));
  queue_[{t.due, t.seq}] = id;
  timers_.emplace(id, std::move(t));
  return id;
}

void Clock::clear(int id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  queue_.erase({it->second.due, it->second.seq});
  timers_.erase(it);
}

std::optional<Ms> Clock::nextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first.first;
}

bool Clock::ownerGone(const Timer& t) const {
  if (!t.bound) return false;
  auto o = t.owner.lock();
  return !o || !o->onStage() || o->stageLeaves != t.ownerLeaves;
}

void Clock::runDue(Ms t) {
  while (!queue_.empty() && queue_.begin()->first.first <= t) {
    auto [key, id] = *queue_.begin();
    queue_.erase(queue_.begin());
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;
    Timer& timer = it->second;
    if (key.first > now_) now_ = key.first;
    if (ownerGone(timer)) {
      timers_.erase(it);
      continue;
    }
    auto fn = timer.fn;  // survives a clear from inside the callback
    if (timer.repeat) {
      timer.due += timer.period;
      queue_[{timer.due, timer.seq}] = id;
    } else {
      timers_.erase(it);
    }
    (*fn)();
  }
  if (t > now_) now_ = t;
}

}  // namespace plat
