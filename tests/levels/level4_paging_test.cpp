// Level four's bar paging: the next arrow on pages 0 to 2 follows the first slot of the
// following page, at every pickup, consume and arrow press, so that every held item can be
// paged to; the previous arrow is on wherever there is a page before.
#include <gtest/gtest.h>

#include <vector>

#include "level4_game.h"

namespace level4test {
namespace {

// One step of a case: hold items 1 .. n, use up the item in a slot, or press an arrow (tapped
// where the player sees it, so a press on a shown blocker fails the case).
struct Step {
  enum Kind { Hold, ConsumeSlot, Next, Prev } kind;
  int n = 0;
};
Step hold(int n) {
  return {Step::Hold, n};
}
Step consumeSlot(int k) {
  return {Step::ConsumeSlot, k};
}
const Step kNext{Step::Next, 0};
const Step kPrev{Step::Prev, 0};

constexpr double kOn = 1, kDim = 0.5, kStartDim = 0.58;

struct Case {
  const char* what;
  std::vector<Step> steps;
  int page;
  double next, prev;
  std::vector<int> items;  // slots 1 .. from the first, when the case looks at them
};

const Case kCases[] = {
    {"five items on page 0 leave both arrows as the bar start set them",
     {hold(5)},
     0,
     kStartDim,
     kStartDim,
     {1, 2, 3, 4, 5}},
    {"the sixth item enables the next arrow at once", {hold(6)}, 0, kOn, kStartDim, {}},
    {"using one of six items on page 0 disables it at 0.5",
     {hold(6), consumeSlot(2)},
     0,
     kDim,
     kStartDim,
     {1, 3, 4, 5, 6}},
    {"the step to page 1 with ten items leaves it disabled at 0.5",
     {hold(10), kNext},
     1,
     kDim,
     kOn,
     {}},
    {"an eleventh pickup on page 1 enables it", {hold(10), kNext, hold(11)}, 1, kOn, kOn, {}},
    {"a compaction on page 1 with eight items leaves it disabled",
     {hold(8), kNext, consumeSlot(7)},
     1,
     kDim,
     kOn,
     {1, 2, 3, 4, 5, 6, 8}},
    {"eleven on page 1: using slot 7 moves 8 to 11 down and empties slot 11",
     {hold(11), kNext, consumeSlot(7)},
     1,
     kDim,
     kOn,
     {1, 2, 3, 4, 5, 6, 8, 9, 10, 11}},
    {"the step to page 2 with fifteen items disables it at 0.58",
     {hold(15), kNext, kNext},
     2,
     kStartDim,
     kOn,
     {}},
    {"a sixteenth pickup on page 2 enables it",
     {hold(15), kNext, kNext, hold(16)},
     2,
     kOn,
     kOn,
     {}},
    {"a consume that leaves fifteen on page 2 disables it at 0.5",
     {hold(16), kNext, kNext, consumeSlot(1)},
     2,
     kDim,
     kOn,
     {}},
    {"back from page 1 to 0: previous off at 0.5, next by slot 6",
     {hold(7), kNext, kPrev},
     0,
     kOn,
     kDim,
     {}},
    {"back from page 1 to 0 with slot 6 emptied meanwhile",
     {hold(6), kNext, consumeSlot(1), kPrev},
     0,
     kDim,
     kDim,
     {2, 3, 4, 5, 6}},
    {"back from page 2 to 1 with slot 11 empty leaves next disabled at 0.5",
     {hold(11), kNext, kNext, consumeSlot(3), kPrev},
     1,
     kDim,
     kOn,
     {}},
    {"sixteen items: pages 3, 4 and 5 keep the next arrow on",
     {hold(16), kNext, kNext, kNext, kNext, kNext},
     5,
     kOn,
     kOn,
     {}},
    {"a press on page 5 changes nothing",
     {hold(16), kNext, kNext, kNext, kNext, kNext, kNext},
     5,
     kOn,
     kOn,
     {}},
    {"all 23 items: every page back down to 0",
     {hold(23), kNext, kNext, kNext, kNext, kPrev, kPrev, kPrev, kPrev},
     0,
     kOn,
     kDim,
     {}},
};

class Level4Paging : public Level4Game {
 public:
  void run(const Step& s) {
    switch (s.kind) {
      case Step::Hold:
        for (int n = 1; n <= s.n; ++n)
          if (!bar().holds(n)) give(n);
        return;
      case Step::ConsumeSlot:
        scene()->consumeItem(itemIn(s.n));
        return;
      case Step::Next:
        tap("next_inv");
        return;
      case Step::Prev:
        tap("prev_inv");
        return;
    }
  }
  // Enabled: alpha 1 with the blocker hidden; disabled: the given alpha with the blocker shown.
  void expectArrow(const char* arrow, const char* blocker, double alpha) {
    EXPECT_DOUBLE_EQ(at(arrow)->alpha, alpha) << arrow;
    EXPECT_EQ(at(blocker)->visible, alpha != kOn) << blocker;
  }
};

TEST_F(Level4Paging, ArrowsAndSlotsAfterEachCase) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    enterLevel();
    wait(100);
    for (const auto& s : c.steps) ASSERT_NO_FATAL_FAILURE(run(s));
    EXPECT_EQ(bar().scount1, c.page);
    expectArrow("next_inv", "nhit", c.next);
    expectArrow("prev_inv", "phit", c.prev);
    for (std::size_t k = 0; k < c.items.size(); ++k)
      EXPECT_EQ(itemIn(static_cast<int>(k) + 1), c.items[k]) << "slot " << k + 1;
    if (!c.items.empty()) {
      EXPECT_EQ(itemIn(static_cast<int>(c.items.size()) + 1), 0);
    }
  }
}

// The page shown is the five slots of its index: slot 5q+1 stands in window place 1, and
// every other held icon lies outside the window.
TEST_F(Level4Paging, EachPageShowsItsFiveSlots) {
  wait(100);
  giveUpTo(23);
  double home1 = bar().ypos[1];
  for (int q = 0; q <= 5; ++q) {
    SCOPED_TRACE("page " + std::to_string(q));
    if (q > 0) tap("next_inv");
    ASSERT_EQ(bar().scount1, q);
    for (int n = 1; n <= 23; ++n) {
      bool shown = (n - 1) / 5 == q;
      plat::Rect area =
          game::visibleArea(*at("storagedevice.stobj" + std::to_string(n)), display());
      EXPECT_EQ(!area.empty(), shown) << "item " << n;
    }
    if (5 * q + 1 <= 23) {
      EXPECT_DOUBLE_EQ(at("storagedevice.stobj" + std::to_string(5 * q + 1))->y, home1);
    }
  }
}

// The flags say which of slots 6, 11 and 16 were taken when last looked at.
TEST_F(Level4Paging, TheCheckSetsTheFlagsFromTheSlots) {
  wait(100);
  giveUpTo(16);
  tap("next_inv");
  EXPECT_TRUE(bar().inVar[0] && bar().inVar[1] && bar().inVar[2]);
  scene()->consumeItem(1);
  tap("prev_inv");
  EXPECT_TRUE(bar().inVar[0]);
  EXPECT_TRUE(bar().inVar[1]);
  EXPECT_FALSE(bar().inVar[2]);
}

}  // namespace
}  // namespace level4test
