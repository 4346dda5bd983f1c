#pragma once
// Level four in the whole game, on the second template's fixture. Paths start at the level
// scene ("fn.lock1.thing13").
#include "tests/levels/template_b_game.h"

namespace level4test {

namespace tb = levels::template_b;

using Level4Game = templatebtest::TemplateBGame<4>;

}  // namespace level4test
