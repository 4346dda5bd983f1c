#pragma once
// The one vocabulary of a level's tables: what a view's script, a clip's state script, a
// switch, an item use or a panel's close does, step by step. Each action names a clip by a dot
// path below its base: the scene for views, item uses and panels, the clip itself for clip
// scripts (and for what the controls that clip wires do).
#include <string>
#include <string_view>
#include <vector>

#include "levels/kit/flag_store.h"

namespace levels::template_b {

using kit::Conditions;

enum class Do {
  // Changes.
  SetFlag,     // the flag named by `path`
  Hide,        // the clip at `path` hidden
  Show,        // the clip at `path` shown
  State,       // the clip at `path` to state `n`
  Alpha,       // the clip at `path` to `alpha`
  View,        // the scene changes to the view labelled `path`
  Advert,      // the shell's interAdFun
  Consume,     // item `n` leaves the bar for good (an item use's consume also sets `fix`)
  HideTarget,  // the target that was tapped is hidden (item uses only)
  Completion,  // the level's exit: the shell scores it and the page changes 500 ms later
  RemoveClue,  // the clue removal named by `path` (freefun1 ...)
  Blocker,     // the frame's input blocker shown (`n` 1) or hidden (`n` 0)
  OnScene,     // the actions in `then`, at once, with paths below the scene
  Call,        // the level's own operation named by `path`, on the tapped control
  // Controls: each gets the hand cursor and a tap handler.
  Target,         // "hitstobj" M: the level's item use
  Pickup,         // "thing" N: the level's pickup, hidden at wiring once `th` N is set
  CountedPickup,  // "thing" N: a piece of the level's counted item `n` (from 1)
  CountDown,      // one piece of counted item `n` used: its count and text go down
  Picture,        // "thing" N shown without a handler, hidden once `th` N is set
  Control,        // a switch or shortcut: on tap, the actions in `then`
  // Timing; delays belong to the base clip and die with it.
  StepOn,  // `n` ms later the base clip shows its next state, if it still shows this one
  After,   // `n` ms later the actions in `then`
  // `n` ms later the actions in `then`, on the scene as it is then: a clip that the view shown
  // then lacks is skipped, since that view's script shows the outcome from the flags.
  Later,
};

// The actions whose path names a clip below their base.
inline bool namesClip(Do what) {
  switch (what) {
    case Do::Hide:
    case Do::Show:
    case Do::State:
    case Do::Alpha:
    case Do::Target:
    case Do::Pickup:
    case Do::CountedPickup:
    case Do::Picture:
    case Do::Control:
      return true;
    default:
      return false;
  }
}

struct Action {
  Do what = Do::Hide;
  std::string path;
  int n = 0;
  double alpha = 1;
  Conditions when;  // the action runs only while these hold
  std::vector<Action> then;
};

// The number a control's name carries after its stem, read from the last name of a dot path
// ("hj.thing7" with "thing" gives 7); -1 when the name has another form.
inline int numberInPath(std::string_view path, std::string_view stem) {
  auto dot = path.rfind('.');
  std::string_view last = dot == std::string_view::npos ? path : path.substr(dot + 1);
  if (last.size() <= stem.size() || last.substr(0, stem.size()) != stem) return -1;
  int n = 0;
  for (char ch : last.substr(stem.size())) {
    if (ch < '0' || ch > '9') return -1;
    n = n * 10 + (ch - '0');
  }
  return n;
}

inline Action setFlag(std::string flag, Conditions when = {}) {
  return {Do::SetFlag, std::move(flag), 0, 1, std::move(when), {}};
}
inline Action hide(std::string path, Conditions when = {}) {
  return {Do::Hide, std::move(path), 0, 1, std::move(when), {}};
}
inline Action show(std::string path, Conditions when = {}) {
  return {Do::Show, std::move(path), 0, 1, std::move(when), {}};
}
inline Action toState(std::string path, int state, Conditions when = {}) {
  return {Do::State, std::move(path), state, 1, std::move(when), {}};
}
inline Action alphaTo(std::string path, double alpha, Conditions when = {}) {
  return {Do::Alpha, std::move(path), 0, alpha, std::move(when), {}};
}
inline Action view(std::string label) {
  return {Do::View, std::move(label), 0, 1, {}, {}};
}
inline Action advert() {
  return {Do::Advert, {}, 0, 1, {}, {}};
}
inline Action consume(int item) {
  return {Do::Consume, {}, item, 1, {}, {}};
}
inline Action hideTarget() {
  return {Do::HideTarget, {}, 0, 1, {}, {}};
}
inline Action completion() {
  return {Do::Completion, {}, 0, 1, {}, {}};
}
inline Action removeClue(std::string name) {
  return {Do::RemoveClue, std::move(name), 0, 1, {}, {}};
}
inline Action blocker(bool shown) {
  return {Do::Blocker, {}, shown ? 1 : 0, 1, {}, {}};
}
inline Action onScene(std::vector<Action> then) {
  return {Do::OnScene, {}, 0, 1, {}, std::move(then)};
}
inline Action call(std::string operation) {
  return {Do::Call, std::move(operation), 0, 1, {}, {}};
}
inline Action target(std::string path) {
  return {Do::Target, std::move(path), 0, 1, {}, {}};
}
inline Action pickup(std::string path) {
  return {Do::Pickup, std::move(path), 0, 1, {}, {}};
}
inline Action countedPickup(std::string path, int counted) {
  return {Do::CountedPickup, std::move(path), counted, 1, {}, {}};
}
inline Action countDown(int counted, Conditions when = {}) {
  return {Do::CountDown, {}, counted, 1, std::move(when), {}};
}
inline Action picture(std::string path) {
  return {Do::Picture, std::move(path), 0, 1, {}, {}};
}
inline Action control(std::string path, std::vector<Action> then) {
  return {Do::Control, std::move(path), 0, 1, {}, std::move(then)};
}
inline Action stepOn(int ms) {
  return {Do::StepOn, {}, ms, 1, {}, {}};
}
inline Action after(int ms, std::vector<Action> then) {
  return {Do::After, {}, ms, 1, {}, std::move(then)};
}
inline Action later(int ms, std::vector<Action> then, Conditions when = {}) {
  return {Do::Later, {}, ms, 1, std::move(when), std::move(then)};
}
// A numbered name as the tables spell it: ("use", 7) gives "use7".
inline std::string numbered(std::string_view stem, int k) {
  return std::string(stem) + std::to_string(k);
}
// The actions of `more` after those of `to`: a script built from parts.
inline void append(std::vector<Action>& to, const std::vector<Action>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// The same action, run only while `when` holds.
inline Action onlyIf(Action a, Conditions when) {
  a.when = std::move(when);
  return a;
}

}  // namespace levels::template_b
