#pragma once
// Level eight in the whole game, in-process (see revised_game.h).
#include <memory>
#include <string>

#include "levels/level8/level8.h"
#include "levels/template_b/scene_b.h"
#include "tests/levels/revised_game.h"

namespace level8test {

namespace tb = levels::template_b;

class Level8Game : public testgame::RevisedLevelGame<levels::template_b::SceneB> {
 public:
  Level8Game() : testgame::RevisedLevelGame<levels::template_b::SceneB>(8) {}

  // Papers 1 to n taken, in their close-ups.
  void takePapers(int n) {
    for (int k = 1; k <= n; ++k) {
      go("zoom" + std::to_string(k + 7));
      tap("paper" + std::to_string(k));
    }
  }
  // Taps a dial until it shows the state.
  void turn(const std::string& piece, int state) {
    for (int n = 0; n < 12 && at(piece) && at(piece)->currentState() != state; ++n) tap(piece);
    ASSERT_EQ(at(piece)->currentState(), state) << piece;
  }
  std::string count() { return at("storagedevice.stobj1.txt1")->text(); }
  // Slides in or out are over.
  void slid() { wait(1000); }
};

}  // namespace level8test
