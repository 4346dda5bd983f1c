#include "levels/level7/ball_counter.h"

namespace levels::level7 {

namespace {

struct Window {
  int from, to;
};

// By target, hitstobj21 first. The first two share state 4, so either may take that ball.
constexpr Window kWindows[] = {{1, 4}, {4, 8}, {9, 10}, {11, 13}, {14, kCounterDone}};

}  // namespace

bool inWindow(int target, int state) {
  if (target < kFirstCounterTarget || target > kLastCounterTarget) return false;
  const Window& w = kWindows[target - kFirstCounterTarget];
  return state >= w.from && state <= w.to;
}

CounterUse useOnCounter(BallCounter& c, int target, bool fullSet) {
  if (!fullSet || c.gcout <= 0) return CounterUse::NotReady;
  if (!inWindow(target, c.gcount)) {
    c.gcount = 1;
    c.gcout = kBalls;
    return CounterUse::Restarted;
  }
  ++c.gcount;
  --c.gcout;
  return c.gcout == 0 ? CounterUse::Completed : CounterUse::Advanced;
}

}  // namespace levels::level7
