#pragma once
// A stand-in level scene, registered as level1 .. level8 until the real levels replace it by
// name. It behaves toward the shell as a real level does: at its first view entry it hides the
// options cover and starts its level's one-second interval; `finish` runs the level's exit at
// once, and `door`, once tapped, steps to its last state 300 ms a state first, like an exit door.
#include "platform/clip.h"
#include "platform/library.h"

namespace shell {

class PlaceholderLevel : public plat::Clip {
 public:
  explicit PlaceholderLevel(int level);

  int level;
  bool started = false;   // the first view entry has run
  bool finished = false;  // the exit has run

  // The end of the level: options hidden, incFunc (not after level 8), the score, and 500 ms
  // later the next page.
  void finish();

 private:
  void firstViewEntry();
  void openDoor();
  void stepDoor();
};

// Registers level1 .. level8 as stand-ins.
void registerPlaceholderLevels(plat::Library& library);

}  // namespace shell
