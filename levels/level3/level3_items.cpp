// Level three's item uses and item panels.
#include "levels/level3/level3.h"

namespace levels::level3 {

using namespace template_b;

// Tested in this order; no rule has a flag condition.
std::vector<UseRule> useRules() {
  return {
      {10, 1, {}, {consume(10), setFlag("use1"), toState("chair", 2), advert()}},
      {7, 2, {}, {consume(7), setFlag("use2"), toState("cub4.cu4", 2)}},
      {5, 3, {}, {hideTarget(), consume(5), setFlag("use3"), alphaTo("len", 1)}},
      {6, 4, {}, {hideTarget(), consume(6), setFlag("use4"), toState("cub5.cu5", 2)}},
      {9, 5, {}, {hideTarget(), consume(9), setFlag("use5"), toState("board.hole", 2), advert()}},
      {8, 6, {}, {consume(8), setFlag("use6"), toState("fdoor", 2), advert()}},
  };
}

// Item 1 is a picture; item 2 holds the switch oh1; item 3 the switch oh and the pickup of item 9.
std::vector<PanelTable> panels() {
  return {
      {1, "panel1_mc", "close1_mc", {}},
      {2, "panel2_mc", "close2_mc", {toState("storagedevice.stobj2.obj2", 2, {"open7"})}},
      {3, "panel3_mc", "close3_mc", {toState("storagedevice.stobj3.obj3", 2, {"open6"})}},
  };
}

}  // namespace levels::level3
