// Level five's item uses and its four item panels.
#include "levels/level5/level5.h"

namespace levels::level5 {

using namespace template_b;

// Tested in this order; every rule uses its item up and no target is hidden after its use.
std::vector<UseRule> useRules() {
  return {
      {5, 1, {}, {consume(5), setFlag("use1"), toState("soba", 2), advert()}},
      {8, 2, {}, {consume(8), setFlag("use2"), toState("cub.cu2", 2)}},
      {7, 3, {}, {consume(7), setFlag("use3"), toState("place", 2), advert()}},
      {9, 4, {}, {consume(9), setFlag("use4"), toState("place.lo", 2)}},
      // The glass takes item 6 only once item 3's panel has shown how; both are spent.
      {6, 5, {"open2"}, {consume(6), consume(3), setFlag("use5"), toState("gla.gl", 2)}},
      {10, 6, {}, {consume(10), setFlag("use6"), toState("fdoor", 2), advert()}},
  };
}

// Items 1 and 4 hold the next item (their icons stay away once it is taken, since the pickup
// rules have used them up); items 2 and 3 hold a switch that marks their icon.
std::vector<PanelTable> panels() {
  return {
      {1, "panel1_mc", "close1_mc", {}},
      {2, "panel2_mc", "close2_mc", {toState("storagedevice.stobj2.obj2", 2, {"open1"})}},
      {3, "panel3_mc", "close3_mc", {toState("storagedevice.stobj3.obj3", 2, {"open2"})}},
      {4, "panel4_mc", "close4_mc", {toState("storagedevice.stobj4", 2, {"open3"})}},
  };
}

}  // namespace levels::level5
