#include "platform/clock.h"

#include <vector>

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
    if (bound) {
      t.ownerAt = owner;
      byOwner_.emplace(owner, id);
    }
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
  erase(it);
}

void Clock::erase(std::unordered_map<int, Timer>::iterator it) {
  if (const Clip* owner = it->second.ownerAt) {
    auto [from, to] = byOwner_.equal_range(owner);
    for (auto o = from; o != to; ++o)
      if (o->second == it->first) {
        byOwner_.erase(o);
        break;
      }
  }
  timers_.erase(it);
}

void Clock::ownerLeft(const Clip* owner) {
  if (byOwner_.empty()) return;
  auto [from, to] = byOwner_.equal_range(owner);
  if (from == to) return;
  std::vector<int> ids;
  for (auto o = from; o != to; ++o) ids.push_back(o->second);
  for (int id : ids) clear(id);
}

std::optional<Ms> Clock::nextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first.first;
}

bool Clock::ownerGone(const Timer& t) const {
  if (!t.bound) return false;
  auto o = t.owner.lock();
  // The leave count catches an owner that left the stage and has since come back.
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
      erase(it);
      continue;
    }
    auto fn = timer.fn;  // survives a clear from inside the callback
    if (timer.repeat) {
      timer.due += timer.period;
      queue_[{timer.due, timer.seq}] = id;
    } else {
      erase(it);
    }
    (*fn)();
  }
  if (t > now_) now_ = t;
}

}  // namespace plat
