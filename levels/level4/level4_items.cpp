// Level four's item uses and its one item panel, the map of item 9.
#include <string>

#include "levels/level4/level4.h"

namespace levels::level4 {

using namespace template_b;

namespace {

constexpr int kLockMs = 500;   // the last socket to the open lock
constexpr int kBoardMs = 300;  // the ninth piece to the open board

// Items 14 to 22 on targets 5 to 13 of the board, in any order; the ninth opens it. The
// advert of the opening comes with the open board for items 14 and 15, at once for the rest.
void addBoard(std::vector<UseRule>& rules) {
  Conditions full;
  for (int m = 5; m <= 13; ++m) full.push_back(numbered("use", m));
  for (int m = 5; m <= 13; ++m) {
    int item = m + 9;
    bool advertLater = item <= 15;
    std::vector<Action> opened = {toState("puz", 3)};
    if (advertLater) opened.push_back(advert());
    std::vector<Action> effects = {consume(item), setFlag(numbered("use", m)),
                                   alphaTo("puz.f" + std::to_string(m - 4), 1),
                                   setFlag("open7", full), later(kBoardMs, opened, full)};
    if (!advertLater) effects.push_back(onlyIf(advert(), full));
    rules.push_back({item, m, {}, effects});
  }
}

// Items 1 to 8 on target 14 of the lock panel, each right after the one before it; the eighth
// takes the target away and opens the lock of item 13.
void addLock(std::vector<UseRule>& rules) {
  rules.push_back({1, 14, {}, {consume(1), setFlag("use14"), alphaTo("fn.b1", 1)}});
  for (int j = 2; j <= 8; ++j) {
    std::vector<Action> effects;
    if (j == 8) effects.push_back(hideTarget());
    effects.push_back(consume(j));
    effects.push_back(setFlag(numbered("use", 13 + j)));
    effects.push_back(alphaTo("fn.b" + std::to_string(j), 1));
    if (j == 8) effects.push_back(later(kLockMs, {toState("fn.lock1", 2)}));
    rules.push_back({j, 14, {numbered("use", 12 + j)}, effects});
  }
}

}  // namespace

// Tested in this order; every rule uses its item up.
std::vector<UseRule> useRules() {
  std::vector<UseRule> rules = {
      {10, 1, {}, {consume(10), setFlag("use1"), toState("stool", 2), advert()}},
      {12, 2, {}, {consume(12), setFlag("use2"), toState("table", 2)}},
      {11, 3, {}, {consume(11), setFlag("use3"), toState("panel1_mc.map1", 3), advert()}},
      {13, 4, {}, {consume(13), setFlag("use4"), toState("fdoor", 2), advert()}},
  };
  addBoard(rules);
  addLock(rules);
  rules.push_back({23, 15, {}, {consume(23), setFlag("use24"), toState("win", 4), advert()}});
  return rules;
}

// The map: its icon follows it, opened by its switch and then marked by item 11.
std::vector<PanelTable> panels() {
  const std::string mark = "storagedevice.stobj9.obj9";
  return {{9,
           "panel1_mc",
           "close1_mc",
           {toState(mark, 2, {"open5", "!use3"}), toState(mark, 10, {"use3"})}}};
}

}  // namespace levels::level4
