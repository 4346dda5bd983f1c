#pragma once
#include "platform/library.h"

namespace levels {

// Registers the eight level scene classes (level1 .. level8) and their clip classes.
void registerLevels(plat::Library& library);

}  // namespace levels
