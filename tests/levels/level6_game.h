#pragma once
// Level six in the whole game, on the second template's fixture. Paths start at the level
// scene ("cub2.c3.thing14").
#include <memory>
#include <string>

#include "tests/levels/template_b_game.h"

namespace level6test {

namespace tb = levels::template_b;

class Level6Game : public templatebtest::TemplateBGame<6> {
 public:
  // A piece of counted family 1 (item 3), 2 (item 4) or 3 (item 5), named "thing" n, taken
  // wherever the player found it.
  void takePiece(int family, int n) {
    auto piece = std::make_shared<plat::Clip>();
    piece->setName("thing" + std::to_string(n));
    scene()->pickUpPiece(family, piece.get());
  }
  // The four pieces of a counted family, completing its item.
  void takeSet(int family) {
    const int first[] = {15, 11, 1};
    for (int k = 0; k < 4; ++k) takePiece(family, first[family - 1] + k);
  }
  std::string countText(int item) {
    int f = item - 2;
    return at("storagedevice.stobj" + std::to_string(item) + ".txt" + std::to_string(f))->text();
  }
};

}  // namespace level6test
