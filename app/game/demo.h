#pragma once
// The built-in demo: the game's opening pages played on the virtual clock, each step and the
// page the player then sees printed, for machines without a display.
#include <ostream>

#include "platform/runtime.h"

namespace game {

// Plays the demo on a started game; returns 0 when every page came as expected.
int playDemo(plat::Runtime& rt, std::ostream& out);

}  // namespace game
