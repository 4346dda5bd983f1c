#pragma once
// The tables a level of the second scene template is made of. The template runs them; a level
// is these tables plus the few clips that behave in a way of their own.
#include <string>
#include <vector>

#include "levels/kit/level_scene.h"
#include "levels/template_b/actions.h"
#include "levels/template_b/frame.h"
#include "levels/template_b/storage_bar.h"

namespace levels::template_b {

inline constexpr const char* kMainView = "bg1";

// One view: its fixed parent (empty for the main view) and what its script does on every entry
// after the template's own steps, in order: controls first, then the clips restored from flags.
struct ViewTable {
  std::string label;
  std::string parent;
  std::vector<Action> script;
};

// One item use: the selected item on target "hitstobj" M, while `when` holds. The effects run
// in table order (target hidden, item consumed, use flag, clip changes, advert).
struct UseRule {
  int item = 0;
  int target = 0;
  Conditions when;
  std::vector<Action> effects;
};

// A one-time consume: once `flag` is set and `guard` is not, `guard` is set and `item` leaves
// the bar. Pickup rules run at every pickup; clue removals run when a puzzle calls them.
struct OnceRule {
  std::string flag;
  std::string guard;
  int item = 0;
};

struct ClueRemoval {
  std::string name;  // freefun1, freefun2 ...
  OnceRule rule;
};

// The panel of an inspectable item. `onClose` runs at the close step, before the icon comes
// back (icon updates, paths below the scene); `onOpen` when it opens (its opening flag).
struct PanelTable {
  int item = 0;
  std::string panel;  // panel1_mc ...
  std::string close;  // its close button, a child of the panel
  std::vector<Action> onClose;
  std::vector<Action> onOpen = {};
};

// panelN with its closeN, whose content offers the next item: closing the panel after that
// pickup (pickedFlag) spends its item, once (onceFlag).
inline PanelTable spentOnClose(int item, int panel, const std::string& pickedFlag,
                               const std::string& onceFlag) {
  return {item,
          numbered("panel", panel),
          numbered("close", panel),
          {onlyIf(consume(item), {pickedFlag, "!" + onceFlag}), setFlag(onceFlag, {pickedFlag})},
          {}};
}

// The state scripts of one library symbol: each state's actions run on every entry of it.
struct ClipScript {
  std::string symbol;
  std::vector<std::pair<int, std::vector<Action>>> states;
};

// A dial puzzle: pieces stem1 .. stemP of `states` states each; solved when the pieces show one
// of the accepted solutions (piece k at entry k-1) and every flag of `needs` is set. 300 ms
// after the solution `onSolved` runs on the puzzle, in order (the flag it sets, the clue
// removal, the view change or a state of one of its children).
struct DialSetup {
  std::string className;
  std::string view;  // the view that holds it; empty: an item panel, on every view
  std::string stem;
  int states = 0;
  std::vector<std::vector<int>> solutions;
  Conditions needs;
  std::vector<Action> onSolved;
  int pieces() const { return solutions.empty() ? 0 : static_cast<int>(solutions.front().size()); }
};

struct LevelTables {
  std::string scene;                  // the scene class, "level3"; names the level in every message
  int number = 0;                     // its interval tIdN, timerFuncN and scoreFuncN
  int items = 0;                      // item icons stobj1 .. stobjN
  int targets = 0;                    // item targets hitstobj1 .. hitstobjM
  std::vector<std::string> hotspots;  // bg1array from entry 1: hit k leads to hotspots[k-1]
  std::vector<ViewTable> views;       // the main view first
  std::vector<PanelTable> panels;
  std::vector<UseRule> useRules;  // tested in order; the first that applies is the only one
  std::vector<OnceRule> pickupRules;
  std::vector<ClueRemoval> clueRemovals;
  std::vector<ClipScript> clips;
  std::vector<DialSetup> dials;
  std::vector<CountedItem> counted;     // addfun1, addfun2 ... in this order
  std::vector<std::string> extraFlags;  // flags of the level's own beyond the frame's
  kit::LevelEnd end;                    // whether it unlocks the next level, its next page and when
  Frame frame = classicFrame();
};

// Every flag a level's scene holds: the frame's families, the counted items' pieces and full
// sets, the level's own.
void declareFlags(kit::FlagStore& flags, const LevelTables& tables);

}  // namespace levels::template_b
