#pragma once
// Where a clip can be seen on the display: what the script runner aims a tap at.
#include "platform/clip.h"
#include "platform/geometry.h"

namespace game {

// The clip's bounds on the display cut by the design area and by the mask of every clip above
// it; empty when none of it can be seen.
plat::Rect visibleArea(const plat::Clip& clip, const plat::Rect& designArea);

// Whether inner is outer or lies inside it.
bool isWithin(const plat::Clip* inner, const plat::Clip* outer);

}  // namespace game
