#include "levels/level2/level2.h"

namespace levels::level2 {

using ta::consumeItem;
using ta::hideIconChild;
using ta::showIcon;
using ta::showIconState;

// The 18 item panels: {panel, item, close rules in order}. The last rule that holds decides
// the icon's picture; a consuming rule takes the item out of the bar.
std::vector<ta::ItemPanel> itemPanels() {
  // Item 35's rules are built in a loop: k = 0 gives state 2 on ph30 and k = 5 gives state 7 on
  // ph35, the same pairs that jar1fun to jar6fun use.
  std::vector<ta::CloseRule> jars = {showIcon({"h35"})};
  for (int k = 0; k < 6; ++k) jars.push_back(showIconState({"ph" + std::to_string(30 + k)}, k + 2));
  jars.push_back(consumeItem({"n6"}));
  // Conditions within one rule must all hold. For item 2 with ph1 and ph2 set, the first two rules
  // fail and the third gives state 6; the item is consumed only once both cl1 and cl2 are set.
  return {
      {1,
       2,
       {showIcon({"h2", "!ph1"}), showIconState({"ph1", "!ph2"}, 2), showIconState({"ph2"}, 6),
        hideIconChild({"cl1"}, "cell1"), hideIconChild({"cl2"}, "cell2"),
        consumeItem({"cl1", "cl2"})}},
      {2,
       34,
       {showIcon({"h34"}), showIconState({"ph5"}, 2), hideIconChild({"bl9"}, "ball9"),
        hideIconChild({"n3"}, "object3"), consumeItem({"bl9", "n3"})}},
      {3, 8, {showIcon({"h8"}), showIconState({"ph6"}, 2), consumeItem({"bl10"})}},
      {4,
       5,
       {showIcon({"h5"}), showIconState({"ph8"}, 2), showIconState({"ph9"}, 3),
        showIconState({"ph10"}, 4), showIconState({"ph11"}, 5), showIconState({"ph28"}, 6),
        consumeItem({"n37"})}},
      {5, 6, {showIcon({"h6"}), showIconState({"ph36"}, 3), consumeItem({"n10"})}},
      {6, 11, {showIcon({"h11"})}},
      {7, 18, {showIcon({"h18", "!ph17"}), showIconState({"ph17"}, 2)}},
      {8,
       17,
       {showIcon({"h17", "!pp"}), showIconState({"pp"}, 2), showIconState({"ph14"}, 3),
        showIconState({"ph15"}, 4), showIconState({"ph16"}, 5), consumeItem({"n18"})}},
      {9, 14, {showIcon({"h14"}), showIconState({"ph18"}, 2), consumeItem({"n12"})}},
      {10, 12, {showIcon({"h12"})}},
      {11, 9, {showIcon({"h9"}), showIconState({"ph40"}, 2), consumeItem({"n32"})}},
      {12,
       16,
       {showIcon({"h16", "!ph41"}), showIconState({"ph41"}, 2), showIconState({"ph42"}, 4)}},
      {13, 15, {showIcon({"h15"}), showIconState({"ph52"}, 2)}},
      {14, 19, {showIcon({"h19"}), showIconState({"ph26"}, 2)}},
      {15, 3, {showIcon({"h3"}), showIconState({"ph27"}, 2)}},
      {16, 36, {showIcon({"h36"})}},
      {17, 35, jars},
      {18, 28, {showIcon({"h28"})}},
  };
}

}  // namespace levels::level2
