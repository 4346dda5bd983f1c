// Level six's item uses and its two item panels. Items 3, 4 and 5 are counted: every use
// spends one piece, and only the use of the last piece takes the item out of the bar; the
// earlier uses release it, so each piece needs its own selection and tap.
#include <string>

#include "levels/level6/level6.h"

namespace levels::level6 {

using namespace template_b;

namespace {

// A counted item's four uses on one target set use(first) .. use(first + 3) in turn, each with
// its `step` (a clip to its next state); the fourth also calls the advert, hides the target if
// asked and spends the item. Each step is guarded by the flag before it and listed last use
// first, so that one use runs exactly one step and sets exactly one flag.
template <class Step>
std::vector<Action> fourUses(int family, int item, int first, Step step, bool hideAtLast) {
  std::vector<Action> out = {countDown(family)};
  for (int k = 3; k >= 0; --k) {
    Conditions when;
    if (k > 0) when.push_back(numbered("use", first + k - 1));
    if (k < 3) when.push_back("!" + numbered("use", first + k));
    out.push_back(step(k, when));
    out.push_back(setFlag(numbered("use", first + k), when));
    if (k == 3) {
      out.push_back(onlyIf(advert(), when));
      if (hideAtLast) out.push_back(onlyIf(hideTarget(), when));
      out.push_back(onlyIf(consume(item), when));
    }
  }
  return out;
}

// Item 4 on a socket of the lamp board: the socket is filled and its lamp comes on stage; the
// fourth filled socket spends the item, whatever the order.
UseRule socket(int target, int flag, int lamp) {
  Conditions empty = {"!" + numbered("use", flag)};
  Conditions all = {"use9", "use10", "use11", "use12"};
  return {
      4,
      target,
      {"tvarr"},
      {countDown(2), onlyIf(hideTarget(), empty), toState("lam.l" + std::to_string(lamp), 2, empty),
       setFlag(numbered("use", flag)), onlyIf(consume(4), all), onlyIf(advert(), all)}};
}

}  // namespace

// Tested in this order; each rule names another item, so at most one applies.
std::vector<UseRule> useRules() {
  auto weight = [](int k, const Conditions& when) { return toState("place", k + 2, when); };
  auto fuse = [](int k, const Conditions& when) {
    return toState("elec.d" + std::to_string(k + 1), 2, when);
  };
  return {
      {3, 1, {"gvarr"}, fourUses(1, 3, 1, weight, false)},
      {5, 2, {"qvarr"}, fourUses(3, 5, 5, fuse, true)},
      socket(3, 9, 1),
      socket(6, 10, 2),
      socket(7, 11, 3),
      socket(8, 12, 4),
      {7, 4, {}, {consume(7), setFlag("use13"), toState("keycub", 2)}},
      {6, 5, {}, {consume(6), setFlag("use14"), toState("fdoor", 2), advert()}},
  };
}

// Items 1 and 2 are clues: their icons show the revealed clue once it has been found.
std::vector<PanelTable> panels() {
  return {
      {1, "panel1_mc", "close1_mc", {toState("storagedevice.stobj1.obj1", 2, {"open8"})}},
      {2, "panel2_mc", "close2_mc", {toState("storagedevice.stobj2.obj2", 2, {"open7"})}},
  };
}

}  // namespace levels::level6
