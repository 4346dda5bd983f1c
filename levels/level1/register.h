#pragma once
#include "platform/library.h"

namespace level1 {

// Registers the scene `level1` and the C++ classes of its clips and puzzles.
void registerClasses(plat::Library& library);

}  // namespace level1
