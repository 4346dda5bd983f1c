#pragma once
// The timing game stage3 on "zoom6": four rests, each with a blinker that alternates every
// 600 ms between a right and a wrong button. A tap on a button jumps stage3 into a run of
// 400 ms steps: a good run ends in the next rest, a bad run falls back to the same rest. The
// input blocker stop_mc is shown while a run plays. The fourth good run ends in the solved
// state 41 (open25, item 6 removed, lk to "zoom7").
#include <array>

#include "platform/clip.h"

namespace levels::level8 {

class TimingGame : public plat::Clip {
 public:
  static constexpr int kStepMs = 400;
  static constexpr int kSolved = 41;
  TimingGame();

 private:
  void enter(int state);
};

// One blinker: state 1 shows its first button, state 2 its second; each state lasts 600 ms.
struct BlinkerSetup {
  const char* symbol;
  std::array<const char*, 2> fields;   // the interval id of each state (kt, kt1 ...)
  std::array<const char*, 2> buttons;  // the button shown in each state
  std::array<int, 2> jumps;            // the stage3 state each button's tap-down goes to
};

// The four blinkers, by rest: 2, 11, 20, 30.
const std::array<BlinkerSetup, 4>& blinkers();

// The rest a run that starts at state `first` ends in (a good run's the next rest, a bad run's
// the one it left); 0 where no run starts.
int restAfterRun(int first);

class Blinker : public plat::Clip {
 public:
  static constexpr int kBlinkMs = 600;
  explicit Blinker(const BlinkerSetup& setup);
  int intervalOf(int state) const { return ids_[state == 2 ? 1 : 0]; }

 private:
  void enter(int state);
  const BlinkerSetup& setup_;
  std::array<int, 2> ids_{0, 0};
};

}  // namespace levels::level8
