#pragma once
// Level seven in the whole game, in-process (see revised_game.h).
#include <memory>
#include <string>

#include "levels/level7/level7.h"
#include "tests/levels/revised_game.h"

namespace level7test {

namespace tb = levels::template_b;

class Level7Game : public testgame::RevisedLevelGame<levels::level7::Level7> {
 public:
  Level7Game() : testgame::RevisedLevelGame<levels::level7::Level7>(7) {}

  plat::Clip* slot(int k) { return bar().slot(k); }
  int glows(plat::Clip* c) { return c ? static_cast<int>(c->filters.size()) : -1; }
  void takeBalls(int from, int to) {
    for (int k = from; k <= to; ++k) {
      auto piece = std::make_shared<plat::Clip>();
      piece->setName("ball" + std::to_string(k));
      scene()->pickUpPiece(1, piece.get());
    }
  }
  int itemIn(int slot) { return bar().objectId[static_cast<std::size_t>(slot)]; }
  int ads() { return rt().ads().requests() + rt().ads().shows(); }
  // Whether a tap at the middle of the clip's visible part reaches it.
  bool reaches(const std::string& path) {
    plat::Clip* c = at(path);
    if (!c) return false;
    plat::Rect area = game::visibleArea(*c, display());
    return !area.empty() && game::isWithin(rt().input().hitTest(area.centre()), c);
  }
};

}  // namespace level7test
