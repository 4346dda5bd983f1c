#pragma once
// Two clips of level eight that talk to the level: the notice board that takes the four
// papers one state at a time, and the exit clip escapedoor whose last state ends the game.
#include "platform/clip.h"

namespace levels::level8 {

// dfh_2183: states 2 to 5 count the papers put up (ph1 to ph4); the tile puzzle's win takes
// it to state 6, which offers thing3. Its target hitstobj1 stands over states 1 to 4 and is
// armed by the level.
class PaperBoard : public plat::Clip {
 public:
  static constexpr int kPapers = 4;
  PaperBoard();
};

// asefv_2021: state 1 offers fr, the way to the door up close "zoom21"; state 4, shown by
// "zoom20" once the door is open, ends the game.
class ExitClip : public plat::Clip {
 public:
  static constexpr int kEnd = 4;
  ExitClip();

 private:
  void endOfGame();
};

}  // namespace levels::level8
