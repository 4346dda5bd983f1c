#pragma once
// Level three in the whole game, on the second template's fixture. Paths start at the level
// scene ("cub.cu1.thing5").
#include "tests/levels/template_b_game.h"

namespace level3test {

namespace tb = levels::template_b;

using Level3Game = templatebtest::TemplateBGame<3>;

}  // namespace level3test
