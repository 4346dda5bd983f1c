#pragma once
// Whether the player can reach every control: each armed control on the display (a clip with
// a tap handler: hotspot, pickup, target, button) must have a point that is drawn on top, that a
// tap reaches, and that the advert banner does not hide. Controls that the game has covered on
// purpose (a disabled bar arrow under its blocker, the view under an open panel) are skipped.
// Items and their pictures where they lie ("object5", "ball13", "thing1") must be seen too.
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace game {

struct CoveredControl {
  std::string control;    // its path
  std::string coveredBy;  // the clip on top at its middle, or "the banner"
};

// The banner's rectangle in design coordinates while it is shown; empty otherwise.
plat::Rect bannerArea(plat::Runtime& rt);

// The armed controls below `under` (the whole display by default) that no tap can reach.
std::vector<CoveredControl> coveredControls(plat::Runtime& rt, const plat::Clip* under = nullptr);

}  // namespace game
