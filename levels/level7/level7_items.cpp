// Level seven's item uses and its five item panels.
#include <string>

#include "levels/level7/level7.h"

namespace levels::level7 {

using namespace template_b;

namespace {

// Item 11 on key K's target: the key turns, the icon waits out the turn hidden, and the use on
// the fifteenth key spends the item.
UseRule keyUse(int k) {
  Conditions allDone;
  for (int n = 1; n <= 15; ++n) allDone.push_back(numbered("br", n));
  return {
      11,
      k + 4,
      {},
      {setFlag(numbered("br", k)), hide("storagedevice.stobj11"), setFlag(numbered("use", k + 4)),
       toState(numbered("key", k), 2), onlyIf(consume(11), allDone)}};
}

}  // namespace

std::vector<UseRule> useRules() {
  std::vector<UseRule> out = {
      {1, 1, {}, {consume(1), setFlag("use1"), toState("plusbox", 2), advert()}},
      {4, 2, {}, {consume(4), setFlag("use2"), toState("box", 2), advert()}},
      {8, 3, {}, {consume(8), toState("panel2.ball", 2)}},
      {9, 4, {}, {consume(9), setFlag("use4"), toState("stage1", 2)}},
      {12, 20, {}, {consume(12), toState("door", 2), advert()}},
  };
  for (int k = 1; k <= 15; ++k) out.push_back(keyUse(k));
  // The balls count only as a full set (the frame's rule); the counter takes them one by one.
  for (int t = 21; t <= 25; ++t) out.push_back({10, t, {}, {call("counterUse")}});
  return out;
}

std::vector<PanelTable> panels() {
  return {
      spentOnClose(3, 1, "th6", "fr1"),
      spentOnClose(2, 2, "th7", "fr2"),
      spentOnClose(5, 3, "th8", "fr3"),
      // Items 6 and 7 are clues: opening their panels is what the lamps and the cupboard's lock
      // wait for; they leave the bar with those puzzles.
      {6, "panel4", "close4", {}, {setFlag("open3")}},
      {7, "panel5", "close5", {}, {setFlag("open5")}},
  };
}

}  // namespace levels::level7
