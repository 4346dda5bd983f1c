// Level eight's item uses and item panels.
#include <string>

#include "levels/level8/level8.h"

namespace levels::level8 {

using namespace template_b;

namespace {

// Item 1 on the notice board, once all four papers are held: one paper goes up, the count goes
// down, and the fourth spends the item.
std::vector<UseRule> paperUses() {
  std::vector<UseRule> out;
  for (int k = 1; k <= 4; ++k) {
    Conditions when = {"gvarr", "!ph" + std::to_string(k)};
    if (k > 1) when.push_back("ph" + std::to_string(k - 1));
    UseRule use{1, 1, when, {countDown(1), toState("board", k + 1)}};
    if (k == 4) use.effects.push_back(consume(1));
    out.push_back(use);
  }
  return out;
}

}  // namespace

std::vector<UseRule> useRules() {
  std::vector<UseRule> out = paperUses();
  out.insert(out.end(),
             {
                 {3, 2, {}, {consume(3), setFlag("use2"), toState("stage1", 2), advert()}},
                 {4, 3, {}, {consume(4), toState("panel1.stick", 2)}},
                 {5, 4, {}, {consume(5), setFlag("use4"), toState("stage2", 2), advert()}},
                 {10, 5, {}, {consume(10), toState("door", 2), advert()}},
             });
  return out;
}

std::vector<PanelTable> panels() {
  return {
      spentOnClose(2, 1, "th5", "fr1"),
      spentOnClose(7, 2, "th8", "fr2"),
      // Items 8 and 6 are clues: opening their panels readies the third lock and the timing
      // game; they leave the bar with those puzzles.
      {8, "panel3", "close3", {}, {setFlag("open8")}},
      spentOnClose(9, 4, "th10", "fr4"),
      {6, "panel5", "close5", {}, {setFlag("open15")}},
  };
}

}  // namespace levels::level8
