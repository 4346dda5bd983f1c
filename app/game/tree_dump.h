#pragma once
// A readable listing of a display tree, for the script runner's `dump`.
#include <ostream>

#include "platform/clip.h"

namespace game {

// One line per clip below and including clip: instance name, class, state and label,
// visibility, alpha and position in the parent; children indented under their parent.
void dumpTree(const plat::Clip& clip, std::ostream& out, int depth = 0);

}  // namespace game
