// What the frame of levels seven and eight changes in template B, shown on level seven: the
// first state that plays on into "bg1", the glows of the selection, the sliding panels, the
// blocker, the three-page bar and the counted item used only as a full set.
#include <string>
#include <vector>

#include "tests/levels/level7_game.h"

namespace level7test {
namespace {

TEST_F(Level7Game, TheSceneStartsInAStateWithoutAViewAndPlaysOnIntoBg1) {
  enterLevel();
  EXPECT_EQ(scene()->currentState(), 1);
  EXPECT_EQ(scene()->child("storagedevice"), nullptr);
  rt().runFrames(1);
  EXPECT_EQ(view(), "bg1");
  EXPECT_FALSE(scene()->gamestart);
  wait(9);
  EXPECT_FALSE(scene()->gamestart);
  wait(1);
  EXPECT_TRUE(scene()->gamestart);
  // Every later entry of bg1 starts again 10 ms on, hiding the overlays.
  go("zoom8");
  scene()->child("stop_mc")->visible = true;
  go("bg1");
  wait(9);
  EXPECT_TRUE(scene()->child("stop_mc")->visible);
  wait(1);
  EXPECT_FALSE(scene()->child("stop_mc")->visible);
}

TEST_F(Level7Game, TheSelectionGlowsOnItsIconAndSlotAndEveryUseClearsThem) {
  give(1);
  give(4);
  struct Step {
    const char* what;
    std::string tap;
    int glowingIcon;  // 0: none
  } steps[] = {
      {"item 1 selected", "storagedevice.stobj1", 1},
      {"item 1 again", "storagedevice.stobj1", 1},
      {"item 4 instead", "storagedevice.stobj4", 4},
      {"item 4 on a target it does not fit", "plusbox.hitstobj1", 0},
      {"item 1 selected", "storagedevice.stobj1", 1},
      {"item 1 used", "plusbox.hitstobj1", 0},
  };
  go("zoom8");
  for (const Step& s : steps) {
    tap(s.tap);
    for (int item : {1, 4}) {
      bool on = item == s.glowingIcon;
      EXPECT_EQ(glows(icon(item)), on ? 1 : 0) << s.what << ": icon " << item;
      EXPECT_EQ(glows(slot(bar().refid[static_cast<std::size_t>(item)])), on ? 1 : 0)
          << s.what << ": slot of item " << item;
      EXPECT_EQ(icon(item)->alpha, 1) << s.what;
    }
  }
  wait(1200);  // the box's steps behind the blocker
  tap("storagedevice.stobj4");
  ASSERT_EQ(icon(4)->filters.size(), 1u);
  EXPECT_EQ(icon(4)->filters[0].blurX, 5);
  EXPECT_EQ(icon(4)->filters[0].quality, 4);
  ASSERT_EQ(slot(1)->filters.size(), 1u);
  EXPECT_EQ(slot(1)->filters[0].blurX, 7);
  EXPECT_EQ(slot(1)->filters[0].strength, 5);
}

TEST_F(Level7Game, APanelSlidesInAndOutAndItsSlotGlowsWhileItIsOpen) {
  give(2);
  give(3);
  plat::Clip* panel = at("panel1");
  plat::Clip* close = at("panel1.close1");
  select(3);
  EXPECT_TRUE(scene()->panelOpen);
  EXPECT_TRUE(panel->visible);
  EXPECT_FALSE(icon(3)->visible);
  EXPECT_EQ(scene()->selectedIcon.get(), nullptr);
  EXPECT_EQ(glows(slot(2)), 1);
  EXPECT_TRUE(at("panel_stop_mc")->visible);
  EXPECT_TRUE(shell().ophide()->visible);
  EXPECT_FALSE(close->buttonMode);
  wait(600);
  EXPECT_DOUBLE_EQ(panel->x, 557);
  EXPECT_DOUBLE_EQ(panel->y, 309);
  // Another panel item is selected as a plain item while a panel is open.
  select(2);
  EXPECT_FALSE(at("panel2")->visible);
  EXPECT_EQ(scene()->selectedIcon.get(), icon(2));
  // The close answers the release only.
  plat::Rect area = game::visibleArea(*close, display());
  rt().input().pointerDown(area.centre());
  EXPECT_TRUE(scene()->panelOpen);
  rt().input().pointerUp(area.centre());
  EXPECT_FALSE(scene()->panelOpen);
  EXPECT_FALSE(at("panel_stop_mc")->visible);
  EXPECT_FALSE(shell().ophide()->visible);
  EXPECT_TRUE(icon(3)->visible);
  EXPECT_EQ(glows(slot(1)) + glows(slot(2)), 0);
  EXPECT_EQ(scene()->selectedIcon.get(), nullptr);
  wait(1100);
  EXPECT_DOUBLE_EQ(panel->x, 594.15);
  EXPECT_DOUBLE_EQ(panel->y, 1406.3);
  EXPECT_TRUE(panel->visible);
}

TEST_F(Level7Game, APanelSpendsItsItemAtTheCloseOnlyOnceItsContentIsTaken) {
  give(2);
  give(3);
  select(3);
  wait(600);
  tap("panel1.close1");
  EXPECT_TRUE(bar().holds(3)) << "closed before thing6 is taken";
  wait(1100);
  select(3);
  wait(600);
  tap("panel1.ghkjhkjh_2333.ab");
  EXPECT_EQ(icon(3)->currentState(), 2);
  tap("panel1.ghkjhkjh_2333.thing6");
  EXPECT_EQ(itemIn(3), 6);
  tap("panel1.close1");
  EXPECT_TRUE(flag("fr1"));
  EXPECT_FALSE(bar().holds(3));
  EXPECT_FALSE(icon(3)->visible);
  EXPECT_EQ(itemIn(1), 2);
  EXPECT_EQ(itemIn(2), 6);
  EXPECT_EQ(itemIn(3), 0);
  // Item 6's panel sets its opening flag, and its item always comes back.
  wait(1100);
  select(6);
  EXPECT_TRUE(flag("open3"));
  wait(600);
  tap("panel4.close4");
  EXPECT_TRUE(icon(6)->visible);
  EXPECT_TRUE(bar().holds(6));
}

TEST_F(Level7Game, TheBlockerTakesEveryTapOfTheSceneTheBarAndThePanels) {
  give(1);
  give(2);
  give(3);
  go("zoom8");
  select(1);
  tap("plusbox.hitstobj1");
  ASSERT_TRUE(at("stop_mc")->visible);
  for (const char* part : {"back_btn", "storagedevice.stobj2", "plusbox"})
    EXPECT_FALSE(reaches(part)) << part;
  wait(1200);
  EXPECT_FALSE(at("stop_mc")->visible);
  EXPECT_TRUE(reaches("back_btn"));
  // A panel's overlay covers the scene but leaves the bar and the panel.
  select(3);
  wait(600);
  EXPECT_FALSE(reaches("back_btn"));
  EXPECT_FALSE(reaches("plusbox.thing2"));
  EXPECT_TRUE(reaches("storagedevice.stobj2"));
  EXPECT_TRUE(reaches("panel1.ghkjhkjh_2333.ab"));
  EXPECT_TRUE(reaches("panel1.close1"));
  at("stop_mc")->visible = true;
  EXPECT_FALSE(reaches("panel1.close1"));
  EXPECT_FALSE(reaches("panel1.ghkjhkjh_2333.ab"));
}

// The next arrow after each pickup, with m items held, on page 0.
TEST_F(Level7Game, PickupsSetTheNextArrowByTheirPagingTests) {
  struct Case {
    int items;
    bool enabled;
    double alpha;
  } cases[] = {{1, false, 0.58}, {4, false, 0.58}, {5, false, 0.5}, {6, true, 1}, {7, true, 1}};
  int held = 0;
  for (const Case& c : cases) {
    while (held < c.items) give(++held);
    EXPECT_DOUBLE_EQ(at("next_inv")->alpha, c.alpha) << c.items << " items";
    EXPECT_EQ(at("nhit")->visible, !c.enabled) << c.items << " items";
    EXPECT_EQ(scene()->bar.inVar[0], c.items >= 6) << c.items << " items";
  }
}

TEST_F(Level7Game, ThePageStepsCheckFirstAndPageTwoIsTheLast) {
  for (int n = 1; n <= 10; ++n) give(n);
  tap("next_inv");
  EXPECT_EQ(bar().scount1, 1);
  EXPECT_DOUBLE_EQ(at("prev_inv")->alpha, 1);
  EXPECT_FALSE(at("phit")->visible);
  EXPECT_DOUBLE_EQ(at("next_inv")->alpha, 0.5) << "ten items: nothing on page 2";
  EXPECT_TRUE(at("nhit")->visible);
  give(11);
  EXPECT_FALSE(at("nhit")->visible) << "the eleventh item on page 1";
  give(12);
  tap("next_inv");
  EXPECT_EQ(bar().scount1, 2);
  EXPECT_DOUBLE_EQ(at("next_inv")->alpha, 0.58);
  EXPECT_TRUE(at("nhit")->visible);
  EXPECT_DOUBLE_EQ(slot(11)->y, bar().ypos[1]);
  EXPECT_DOUBLE_EQ(slot(5)->y, tb::StorageBar::kParkY);
  tap("prev_inv");
  EXPECT_EQ(bar().scount1, 1);
  EXPECT_FALSE(at("nhit")->visible);
  // Slot 11 emptied on page 1 disables the arrow at 0.5; the check of the step back to page 0
  // finds slot 6 taken.
  scene()->consumeItem(7);
  scene()->consumeItem(8);
  EXPECT_DOUBLE_EQ(at("next_inv")->alpha, 0.5);
  EXPECT_FALSE(scene()->bar.inVar[1]);
  tap("prev_inv");
  EXPECT_EQ(bar().scount1, 0);
  EXPECT_DOUBLE_EQ(at("prev_inv")->alpha, 0.5);
  EXPECT_TRUE(at("phit")->visible);
  EXPECT_FALSE(at("nhit")->visible);
  EXPECT_DOUBLE_EQ(slot(1)->y, bar().ypos[1]);
}

// A removal while page 1 is shown: the compaction's tests of page 1 look at slot 11 only.
TEST_F(Level7Game, RemovalsOnPageOneSetTheNextArrowBySlotEleven) {
  struct Case {
    int held, removed;
    bool nextOn;
    double alpha;
  } cases[] = {
      {11, 7, false, 0.5},  // slot 11 empties
      {12, 7, true, 1},     // item 12 moves into slot 11
      {8, 2, false, 0.5},   // slot 6 stays taken, slot 11 empty
      {6, 6, false, 0.5},   // slot 6 empties: page 1 shows nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.held) + " items, item " + std::to_string(c.removed) + " out");
    again();
    for (int n = 1; n <= c.held; ++n) give(n);
    tap("next_inv");
    ASSERT_EQ(bar().scount1, 1);
    scene()->consumeItem(c.removed);
    EXPECT_EQ(at("nhit")->visible, !c.nextOn);
    EXPECT_DOUBLE_EQ(at("next_inv")->alpha, c.alpha);
    EXPECT_EQ(bar().inVar[1], c.nextOn);
    EXPECT_DOUBLE_EQ(at("prev_inv")->alpha, 1);
    EXPECT_FALSE(at("phit")->visible);
  }
}

TEST_F(Level7Game, TheBallsAreUsedOnlyAsAFullSet) {
  go("zoom7");
  takeBalls(1, 14);
  EXPECT_EQ(itemIn(1), 10);
  EXPECT_EQ(at("storagedevice.stobj10.txt1")->text(), "14");
  select(10);
  tap("short.hitstobj21");
  EXPECT_EQ(at("short")->currentState(), 1);
  EXPECT_EQ(scene()->gcount, 1);
  EXPECT_EQ(glows(icon(10)), 0);
  takeBalls(15, 15);
  EXPECT_TRUE(flag("gvarr"));
  select(10);
  tap("short.hitstobj21");
  EXPECT_EQ(at("short")->currentState(), 2);
  EXPECT_EQ(at("storagedevice.stobj10.txt1")->text(), "14");
}

}  // namespace
}  // namespace level7test
