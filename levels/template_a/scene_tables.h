#pragma once
// The tables a level of the first scene template is made of: what each view and clip does on
// entry, the handlers of its targets and one-tap controls with their timed steps, the group
// checks, the item panels with their close rules, and the hotspots of its main views. A level
// is its tables plus the few clips that behave in a way of their own.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "levels/kit/flag_store.h"
#include "levels/kit/level_scene.h"
#include "levels/template_a/inventory_bar.h"
#include "platform/geometry.h"

namespace plat {
class Clip;
}

namespace levels::template_a {

class SceneA;

using kit::Conditions;

// One thing a view or clip does each time it enters a state, in table order.
struct Rule {
  enum class Kind {
    Pickup,   // the pickup "object" N at path: hidden once nN, else armed with `addfun`; a
              // piece of a counted item ("ball" N) likewise with its own flag and handler
    Arm,      // the control at path gets the hand cursor and the handler `use` on tap-down
    State,    // the clip at path goes to `state`
    Hide,     // the clip at path is hidden
    Alpha,    // the clip at path takes `alpha`
    SetFlag,  // the flag named by path is set (a clue view)
    Call,     // the level's own handler `use` runs `delayMs` after the entry
  };
  Kind kind = Kind::State;
  std::string path;  // below the view or clip that runs the rule
  Conditions when;
  int state = 0;
  double alpha = 1;
  std::string use;
  int delayMs = 0;
};

inline Rule pickup(std::string path) {
  return {Rule::Kind::Pickup, std::move(path), {}, 0, 1, {}};
}
inline Rule arm(std::string path, std::string use) {
  return {Rule::Kind::Arm, std::move(path), {}, 0, 1, std::move(use)};
}
inline Rule toState(std::string path, int state, Conditions when) {
  return {Rule::Kind::State, std::move(path), std::move(when), state, 1, {}};
}
inline Rule hide(std::string path, Conditions when) {
  return {Rule::Kind::Hide, std::move(path), std::move(when), 0, 1, {}};
}
inline Rule alphaTo(std::string path, double alpha, Conditions when) {
  return {Rule::Kind::Alpha, std::move(path), std::move(when), 0, alpha, {}};
}
inline Rule setFlag(std::string flag) {
  return {Rule::Kind::SetFlag, std::move(flag), {}, 0, 1, {}};
}
inline Rule callLater(std::string use, int delayMs) {
  return {Rule::Kind::Call, {}, {}, 0, 1, std::move(use), delayMs};
}

// A later step of a handler, at a time counted from the tap.
struct Step {
  int atMs = 0;
  int state = 0;                  // the handler's target goes to this state (0: stays)
  std::vector<std::string> sets;  // flags set at this step
  bool showBack = false;          // the step that ends an animation gives `back_btn` back
  std::string check;              // a group check run at this step
};

inline Step stepTo(int atMs, int state) {
  Step s;
  s.atMs = atMs;
  s.state = state;
  return s;
}
// The last step of an animation: its flag, its state and, where asked, the back button again.
inline Step lastStep(int atMs, int state, std::string flag, bool showBack) {
  Step s = stepTo(atMs, state);
  s.sets = {std::move(flag)};
  s.showBack = showBack;
  return s;
}
inline Step checkAt(int atMs, std::string check) {
  Step s;
  s.atMs = atMs;
  s.check = std::move(check);
  return s;
}

// The handler of a target or one-tap control. A target acts only while its item is the
// selected one and its needs hold; a handler whose flags are all set already has been used
// and does nothing. On acting it loses its hand cursor and handler, consumes the item, sets
// its flags, changes its target and schedules its later steps.
struct Use {
  int item = 0;  // the selected item it takes; 0 for a one-tap control
  Conditions needs;
  bool clearsSelection = false;  // the item's selection flag is cleared after the use
  bool hidesBack = false;        // `back_btn` is hidden until a step shows it again
  std::string target;            // clip the handler changes, below its owner; "" the owner
  std::vector<std::string> sets;
  std::vector<std::string> clears;  // flags cleared at the use
  bool hidesControl = false;        // the used control disappears
  int state = 0;
  std::optional<double> alpha;
  std::string gotoView;  // the level changes to this view at once
  std::vector<Step> later;
};

// A control that opens a clip once: its flag, the clip's next state.
inline Use oneTap(std::string target, std::string flag, int state) {
  Use u;
  u.target = std::move(target);
  u.sets = {std::move(flag)};
  u.state = state;
  return u;
}

// A check over a group of targets, run by a step: once every flag holds it sets its result,
// and acts only while the result is still clear, so two fills close together act once.
struct GroupCheck {
  Conditions all;
  std::string result;
  int removes = 0;
  std::string target;
  int state = 0;
  std::string gotoView;
};

struct View {
  std::string label;
  std::vector<Rule> rules;
};

// The state scripts of one library symbol: each state's rules run on every entry of it.
struct ClipScript {
  std::string symbol;
  std::vector<std::pair<int, std::vector<Rule>>> states;
};

// One rule of an item panel's close handler.
struct CloseRule {
  enum class Effect {
    Show,       // a: the icon is shown
    ShowState,  // b: the icon goes to `state` and is shown
    HideChild,  // c: the icon's child `child` is hidden
    Consume,    // d: the item leaves the bar
  };
  Conditions when;
  Effect effect = Effect::Show;
  int state = 0;
  std::string child;
};

inline CloseRule showIcon(Conditions when) {
  return {std::move(when), CloseRule::Effect::Show, 0, {}};
}
inline CloseRule showIconState(Conditions when, int state) {
  return {std::move(when), CloseRule::Effect::ShowState, state, {}};
}
inline CloseRule hideIconChild(Conditions when, std::string child) {
  return {std::move(when), CloseRule::Effect::HideChild, 0, std::move(child)};
}
inline CloseRule consumeItem(Conditions when) {
  return {std::move(when), CloseRule::Effect::Consume, 0, {}};
}

// Item panel K: the placed clip "panel" K "_mc" with its close button "close" K.
struct ItemPanel {
  int number = 0;
  int item = 0;
  std::vector<CloseRule> rules;
};

// An arrow from a main view to another: it releases the selected item on the way.
struct Arrow {
  std::string name;     // `backbutton`
  std::string handler;  // `backfunc`
  std::string target;   // "pg2"
};

// A hotspot that opens another close-up once a flag is set (a solved puzzle's view).
struct FlaggedCloseUp {
  int hotspot = 0;
  std::string flag;
  std::string view;
};

// A main view and the close-up each of its hotspots "hit" N opens.
struct MainView {
  std::string label;
  std::string handler;  // `startfun1`
  std::map<int, std::string> closeUps;
  bool first = false;  // the view that starts the level
  std::vector<Arrow> arrows = {};
  std::vector<FlaggedCloseUp> onceFlagged = {};
};

// A hotspot inside a close-up that leads to a further close-up.
struct SubHotspot {
  std::string closeUp;
  std::string name;
  std::string target;
  // Where back leads from the close-up it opens: "" keeps the chain's main view; a close-up
  // returns there keeping the selection, and back from it leads to the chain's main view.
  std::string back = {};
};

// A handler of a level's own clip that tables do not describe (a code lock's keys): it gets
// the scene, the clip that armed the control and the control itself.
using CustomUse = std::function<void(SceneA& scene, plat::Clip& owner, plat::Clip& control)>;

struct SceneConfig {
  int number = 1;     // the level: its scene "level" N, its interval tIdN, timerFuncN, scoreFuncN
  kit::LevelEnd end;  // the "endpage" view's end of the level
  int items = 0;      // item icons obj1 .. objN
  int itemFlags = 0;  // nN, hN and miN for N 1 .. itemFlags
  int progressFlags = 0;  // ph1 .. phN
  std::vector<std::string> extraFlags;
  BarConfig bar;
  std::vector<ItemPanel> panels;
  std::vector<int> advertItems;  // selecting them asks the shell for an advert
  plat::Point panelSpot;         // where item panels and the options panel open
  bool optionsPanelShowsOphide = false;
  std::vector<MainView> mainViews;
  std::vector<SubHotspot> subHotspots;
  std::string endView = "endpage";
  std::vector<View> views;
  std::map<std::string, Use> uses;
  std::map<std::string, GroupCheck> checks;
  std::map<std::string, CustomUse> custom;
  std::vector<std::string> counters;  // integer fields of the scene, 0 at its creation
};

}  // namespace levels::template_a
