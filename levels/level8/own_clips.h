#pragma once
// Level eight's own clip classes: the timing game and its blinkers, the tile and clock
// puzzles. The rest of the level is tables.
#include "platform/library.h"

namespace levels::level8 {

void registerOwnClips(plat::Library& library);

}  // namespace levels::level8
