#include "levels/level1/level1.h"

namespace levels::level1 {

using ta::consumeItem;
using ta::showIcon;
using ta::showIconState;

// Items 9, 10, 15 and 18 are inspected in panels; the rules of each close run in order and
// the last that holds decides the icon's picture.
std::vector<ta::ItemPanel> itemPanels() {
  return {
      {1, 9, {showIcon({"h9"}), showIconState({"ph33"}, 2)}},
      {2, 10, {showIcon({"h10"}), consumeItem({"n22"})}},
      {3, 15, {showIcon({"h15"})}},
      {4, 18, {showIcon({"h18"}), showIconState({"ph34"}, 5), consumeItem({"n19"})}},
  };
}

// Selecting one of these asks the shell for a full-screen advert, every time.
std::vector<int> advertItems() {
  return {1, 2, 4, 6, 8};
}

}  // namespace levels::level1
