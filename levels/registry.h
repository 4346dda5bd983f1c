#pragma once
#include "platform/library.h"

namespace levels {

// Registers every built level scene class (level1 .. level8) and their clip classes. Called
// after the shell's own classes, so a built level replaces the shell's stand-in scene.
void registerLevels(plat::Library& library);

}  // namespace levels
