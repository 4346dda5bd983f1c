// Level three's storage bar as the player pages it: the real arrows under their blockers, the
// icons in the bar's window or parked out of sight, and a consume while the second page shows.
#include <gtest/gtest.h>

#include "level3_game.h"

namespace level3test {
namespace {

class Level3Bar : public Level3Game {
 public:
  // A press and release at the centre of the arrow, wherever the tap lands; the object that
  // took it.
  plat::Clip* press(const std::string& arrow) {
    plat::Point p = game::visibleArea(*at(arrow), display()).centre();
    plat::Clip* hit = rt().input().hitTest(p);
    rt().input().pointerDown(p);
    rt().input().pointerUp(p);
    return hit;
  }
  bool enabled(const std::string& arrow, const std::string& blocker) {
    bool on = at(arrow)->alpha == 1;
    EXPECT_EQ(at(blocker)->visible, !on) << arrow;
    if (!on) {
      EXPECT_EQ(at(arrow)->alpha, tb::StorageBar::kDisabledAlpha) << arrow;
    }
    return on;
  }
  bool nextOn() { return enabled("next_inv", "nhit"); }
  bool prevOn() { return enabled("prev_inv", "phit"); }
  // Whether the player sees the item's icon in the bar's window.
  bool shown(int item) {
    plat::Clip* icon = at("storagedevice.stobj" + std::to_string(item));
    return icon->visible && !game::visibleArea(*icon, display()).empty();
  }
};

TEST_F(Level3Bar, TheArrowsPageOnlyWhileTheirBlockersAreHidden) {
  wait(100);
  for (int item : {5, 6, 7, 8, 9}) give(item);
  // Five items fill page 0: the next arrow's blocker takes its taps.
  EXPECT_FALSE(nextOn());
  EXPECT_EQ(press("next_inv"), at("nhit"));
  EXPECT_EQ(press("prev_inv"), at("phit"));
  EXPECT_EQ(bar().scount1, 0);
  give(10);
  EXPECT_TRUE(nextOn());
  EXPECT_FALSE(shown(10));
  // Item 5 is chosen on page 0 and stays chosen through the page step.
  select(5);
  tap("next_inv");
  EXPECT_EQ(bar().scount1, 1);
  EXPECT_TRUE(bar().h1);
  EXPECT_FALSE(nextOn());
  EXPECT_TRUE(prevOn());
  EXPECT_TRUE(shown(10));
  for (int item : {5, 6, 7, 8, 9}) EXPECT_FALSE(shown(item)) << item;
  EXPECT_EQ(press("next_inv"), at("nhit"));
  EXPECT_EQ(bar().scount1, 1);
  EXPECT_EQ(scene()->selectedIcon.get(), at("storagedevice.stobj5"));

  // Item 5 used while page 1 shows: the five others move down onto page 0, page 1 is empty.
  go("zoom9");
  tap("hitstobj3");
  EXPECT_TRUE(flag("use3"));
  EXPECT_EQ(itemIn(5), 10);
  EXPECT_EQ(itemIn(6), 0);
  for (int item : {6, 7, 8, 9, 10}) EXPECT_FALSE(shown(item)) << item;
  EXPECT_FALSE(nextOn());
  EXPECT_TRUE(prevOn());
  tap("prev_inv");
  EXPECT_EQ(bar().scount1, 0);
  EXPECT_FALSE(bar().h1);
  EXPECT_FALSE(nextOn());
  EXPECT_FALSE(prevOn());
  for (int item : {6, 7, 8, 9, 10}) EXPECT_TRUE(shown(item)) << item;
  EXPECT_EQ(press("next_inv"), at("nhit"));
  EXPECT_EQ(bar().scount1, 0);
}

}  // namespace
}  // namespace level3test
