#pragma once
#include "platform/library.h"

namespace shell {

// Registers the document object "Mainclass", its pages' clip classes and the stand-in level
// scenes. Called before the levels register theirs.
void registerClasses(plat::Library& library);

}  // namespace shell
