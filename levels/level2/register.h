#pragma once
#include "platform/library.h"

namespace level2 {

// Registers the scene `level2` and the C++ classes of its clips and puzzles.
void registerClasses(plat::Library& library);

}  // namespace level2
