#pragma once
// Level one in the whole game, on the first template's fixture. Paths start at the level scene
// ("panel4_mc.ring_mc").
#include <string>

#include "tests/levels/template_a_game.h"

namespace level1test {

namespace ta = levels::template_a;

class Level1Game : public templateatest::TemplateAGame<1> {
 public:
  // In the sofa's slots view: slot k (1 to 4) filled with its own item.
  void fillSofaSlot(int k) {
    const int items[] = {4, 17, 7, 1};
    select(items[k - 1]);
    tap("s" + std::to_string(k));
  }
};

}  // namespace level1test
