#pragma once
// The fixed values of the second template's frame: what every level of one family of levels
// shares, given once as a record in each level's tables instead of constants in the template.
#include <optional>
#include <string>
#include <vector>

#include "levels/template_b/bar_paging.h"
#include "platform/clip.h"
#include "platform/events.h"

namespace levels::template_b {

// How the selected item is marked: dimmed to `dimmedAlpha`, or, with glows, its icon and its
// slot each given a glow (icons then keep alpha 1).
struct SelectionLook {
  std::optional<double> dimmedAlpha;
  std::optional<plat::GlowFilter> iconGlow, slotGlow;
  // An opening panel releases the selection but leaves the glows until it closes.
  bool glowsStayWhilePanelOpen = false;
};

// Where an item panel slides to when it opens and when it closes, and over how long.
struct PanelMotion {
  double openX = 0, openY = 0, openSeconds = 0;
  double awayX = 0, awayY = 0, awaySeconds = 0;
  std::string overlay;  // the scene's overlay shown while a panel is open
  plat::EventType closeEvent = plat::EventType::Tap;
  bool closeHand = true;  // the close button shows the hand cursor
};

// stem + from .. stem + to, without the numbers in `skip`.
struct FlagRange {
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
  std::vector<FlagRange> flags;  // the flags every level of the frame declares
  int pickupFlags = 0;           // a pickup "thing" N sets th N for N up to this
  // The event that the controls a level's tables wire (targets, pickups, switches) answer.
  plat::EventType controlEvent = plat::EventType::Tap;
  const BarPaging* paging = &twoPagePaging();  // the bar's paging rule, never null
  // The input blocker that step animations show (`blocker(true)`); every start hides it, also
  // while a panel is open. Empty: the frame has none.
  std::string blocker;
  // What the level's end hides on the scene.
  std::vector<std::string> endHides = {"prev_inv", "next_inv", "storagedevice"};
  // A counted item is used on its targets only once its full set is held.
  bool countedNeedsFullSet = false;
};

// The frame of levels three to six.
Frame classicFrame();
// The frame of levels seven and eight: a 10 ms start, white glows on the selected icon and its
// slot, panels sliding in to (557, 309) in 0.5 s and out in 1 s and closed on the tap-up of a
// close button without a hand, the blocker stop_mc, tap-down controls, three bar pages.
Frame revisedFrame();

}  // namespace levels::template_b
