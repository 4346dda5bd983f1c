#pragma once
// The fixed values of the second template's frame: what every level of one family of levels
// shares, given once as a record in each level's tables instead of constants in the template.
#include <optional>
#include <string>
#include <vector>

#include "levels/common/template_b/bar_paging.h"
#include "platform/clip.h"
#include "platform/events.h"

namespace levels::template_b {

// How the selected item is marked: dimmed to `dimmedAlpha`, or, with glows, its icon and its
// slot each given a glow (icons then keep alpha 1).
struct SelectionLook {
  std::optional<double> dimmedAlpha;
  std::optional<plat::GlowFilter> iconGlow, slotGlow;
};

// Where an item panel slides to when it opens and when it closes, and over how long.
struct PanelMotion {
  double openX = 0, openY = 0, openSeconds = 0;
  double awayX = 0, awayY = 0, awaySeconds = 0;
  std::string overlay;  // the scene's overlay shown while a panel is open
  plat::EventType closeEvent = plat::EventType::Tap;
};

// stem + from .. stem + to, without the numbers in `skip`.
struct FlagFamily {
  std::string stem;
  int from = 1, to = 1;
  std::vector<int> skip;
};

struct Frame {
  int startDelayMs = 0;  // from a main-view entry to startGame
  // The scene's overlays that every start hides (while no panel is open).
  std::vector<std::string> startHides;
  SelectionLook selection;
  PanelMotion panels;
  std::vector<FlagFamily> flags;  // the flags every level of the frame declares
  int pickupFlags = 0;            // a pickup "thing" N sets th N for N up to this
  // The event that the controls a level's tables wire (targets, pickups, switches) answer.
  plat::EventType controlEvent = plat::EventType::Tap;
  const BarPaging* paging = &twoPagePaging();  // the bar's paging rule, never null
};

// The frame of levels three to six.
Frame classicFrame();

}  // namespace levels::template_b
