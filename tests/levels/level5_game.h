#pragma once
// Level five in the whole game, on the second template's fixture. Paths start at the level
// scene ("puzz.loc.thing10").
#include "tests/levels/template_b_game.h"

namespace level5test {

namespace tb = levels::template_b;

using Level5Game = templatebtest::TemplateBGame<5>;

}  // namespace level5test
