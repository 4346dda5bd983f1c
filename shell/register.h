#pragma once
#include "platform/library.h"

namespace shell {

// Registers the document object "Mainclass" and its pages' clip classes. Called before the
// levels register theirs.
void registerClasses(plat::Library& library);

}  // namespace shell
