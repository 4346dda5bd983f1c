#pragma once
// The lamp puzzle of level seven's main view (the scene's `lighting`): four lamps g1 .. g4,
// unlit in state 1 and lit in state 2, to be lit in the order g2, g4, g1, g3, the first only
// once item 6's panel has set open3. Each right tap sets the next of the level's t1 .. t4; a
// wrong one puts every lamp out and starts the order again (t1 .. t3 stay set). Once t4 is
// set the lamps lock, the shell is asked for an advert and, 300 ms later, open4 is set, item 6
// leaves the bar (freefun3) and the main view's stage1 goes to state 2.
#include "platform/clip.h"

namespace levels::level7 {

// A tap on lamp `lamp` after `count` right taps: the lamp lit (0: every lamp out), the level
// flag set (nullptr: none) and the new count.
struct LampTap {
  int lit = 0;
  const char* flag = nullptr;
  int count = 0;
};
LampTap lampTap(int count, int lamp, bool open3);

class LampPuzzle : public plat::Clip {
 public:
  static constexpr int kArmMs = 100;
  static constexpr int kSolvedMs = 300;
  LampPuzzle();
  int count = 0;
  bool armed = false;

 protected:
  void addedToStage() override;

 private:
  void arm(bool on);
  void tap(plat::Clip* lamp);
  void succeed();
};

}  // namespace levels::level7
