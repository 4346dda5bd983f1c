#pragma once
// The ball counter `short` of level seven and the use of item 10, the fifteen balls, on its
// five targets hitstobj21 .. hitstobj25. Each target takes the next ball only in its window of
// the counter's states; a ball outside the window starts the counter over with all fifteen
// balls back. The fifteenth ball in a row brings the counter to state 16, its last: the
// blocker comes up, open22 is set and 400 ms later the scene shows "zoom1".

namespace levels::level7 {

inline constexpr int kBallItem = 10;
inline constexpr int kBalls = 15;
inline constexpr int kFirstCounterTarget = 21, kLastCounterTarget = 25;
inline constexpr int kCounterDone = 16;

// The counter's state (gcount, from 1) and the balls held (gcout).
struct BallCounter {
  int gcount = 1;
  int gcout = 0;
};

enum class CounterUse {
  NotReady,   // not all fifteen balls held: nothing changes
  Advanced,   // one ball taken, the counter one state on
  Completed,  // the last ball taken: the counter at 16, item 10 used up
  Restarted,  // outside the window: state 1, fifteen balls again
};

// Whether target N (21 .. 25) takes a ball while the counter shows `state`.
bool inWindow(int target, int state);

// Item 10 on counter target N, with `fullSet` the level's gvarr.
CounterUse useOnCounter(BallCounter& counter, int target, bool fullSet);

}  // namespace levels::level7
