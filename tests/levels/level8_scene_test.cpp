// Level eight's rules in the whole game: the papers on the board, what closing each panel does
// (and its icon coming back only while the item is held), the timing game's restore, the way
// back from each close-up and the end of the game.
#include <string>
#include <vector>

#include "levels/level8/clock_puzzle.h"
#include "tests/levels/level8_game.h"

namespace level8test {
namespace {

// With fewer than four papers held the board takes none; with four it takes them one by one,
// counting down, and the fourth spends item 1.
TEST_F(Level8Game, PapersGoUpOnlyAsAFullSet) {
  for (int held = 1; held <= 3; ++held) {
    SCOPED_TRACE(held);
    again();
    takePapers(held);
    EXPECT_EQ(count(), std::to_string(held));
    go("zoom12");
    select(1);
    tap("board.hitstobj1");
    EXPECT_EQ(at("board")->currentState(), 1);
    EXPECT_EQ(count(), std::to_string(held));
    EXPECT_FALSE(scene()->selectedIcon);  // the use ended all the same
  }
  again();
  give(2);
  takePapers(4);
  EXPECT_TRUE(flag("gvarr"));
  EXPECT_EQ(bar().objectId[2], 1);
  go("zoom12");
  for (int k = 1; k <= 4; ++k) {
    select(1);
    tap("board.hitstobj1");
    EXPECT_EQ(at("board")->currentState(), k + 1);
    EXPECT_TRUE(flag("ph" + std::to_string(k)));
    EXPECT_EQ(count(), std::to_string(4 - k));
  }
  EXPECT_FALSE(bar().holds(1));
  EXPECT_FALSE(icon(1)->visible);
  EXPECT_EQ(bar().objectId[1], 2);
  // Left and entered again, the board shows its papers, and the tile puzzle with them.
  go("bg1");
  EXPECT_EQ(at("board")->currentState(), 5);
  go("zoom12");
  EXPECT_EQ(at("board")->currentState(), 5);
  EXPECT_NE(at("board.boardpuz"), nullptr);
}

// Each panel's close: the item back in the bar, or spent once its content's pickup is taken.
TEST_F(Level8Game, ClosingEachPanel) {
  struct Case {
    int item;
    const char* panel;
    const char* close;
    const char* content;  // the pickup inside, or empty
    const char* once;     // the once-flag of its spending
  };
  const Case cases[] = {
      {7, "panel2", "close2", "panel2.ghjgh_2145.thing8", "fr2"},
      {9, "panel4", "close4", "panel4.thing10", "fr4"},
      {8, "panel3", "close3", "", ""},
      {6, "panel5", "close5", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    again();
    give(c.item);
    for (bool taken : {false, true}) {
      select(c.item);
      ASSERT_TRUE(scene()->panelOpen);
      EXPECT_FALSE(icon(c.item)->visible);
      wait(500);
      if (taken && *c.content) tap(c.content);
      tap(std::string(c.panel) + "." + c.close);
      EXPECT_FALSE(scene()->panelOpen);
      bool spent = taken && *c.content;
      EXPECT_EQ(bar().holds(c.item), !spent);
      EXPECT_EQ(icon(c.item)->visible, !spent);
      if (*c.once) {
        EXPECT_EQ(flag(c.once), spent);
      }
      slid();
      if (spent) break;
    }
  }
}

// Mended: item 8 spent by the third lock while its panel is open stays gone when the panel
// closes; the icon comes back only while the item is held.
TEST_F(Level8Game, APanelClosedAfterItsItemWasSpentShowsNoIcon) {
  give(8);
  flag("open8") = true;
  go("zoom19");
  wait(100);
  const int solution[] = {3, 2, 1};
  for (int k = 1; k <= 3; ++k) turn("draw3puz.g" + std::to_string(k), solution[k - 1]);
  select(8);  // in the 300 ms before the lock's win
  ASSERT_TRUE(scene()->panelOpen);
  wait(300);
  EXPECT_TRUE(flag("open9"));
  EXPECT_TRUE(flag("fr14"));
  EXPECT_FALSE(bar().holds(8));
  tap("panel3.close3");
  EXPECT_FALSE(icon(8)->visible);
  EXPECT_EQ(bar().objectId[1], 0);
}

// Item 2's panel: the stick's steps behind the blocker give item 5; closed before it is taken
// the icon comes back in its new state, closed after, item 2 is spent.
TEST_F(Level8Game, TheStickInItem2sPanel) {
  give(2);
  give(4);
  select(2);
  wait(500);
  select(4);
  tap("panel1.stick.hitstobj3");
  EXPECT_FALSE(bar().holds(4));
  EXPECT_TRUE(at("stop_mc")->visible);
  wait(1599);
  EXPECT_EQ(at("panel1.stick")->currentState(), 5);
  wait(1);
  EXPECT_EQ(at("panel1.stick")->currentState(), 6);
  EXPECT_FALSE(at("stop_mc")->visible);
  EXPECT_EQ(icon(2)->currentState(), 6);
  tap("panel1.close1");
  EXPECT_TRUE(icon(2)->visible);
  slid();
  select(2);
  wait(500);
  EXPECT_EQ(at("panel1.stick")->currentState(), 6);
  tap("panel1.stick.thing5");
  tap("panel1.close1");
  EXPECT_FALSE(bar().holds(2));
  EXPECT_TRUE(flag("fr1"));
  EXPECT_EQ(bar().objectId[1], 5);
}

// The timing game on "zoom6" is shown from the flags: nothing before item 6's panel has been
// opened, the last rest reached, and once won its solved state, with item 6 spent once.
TEST_F(Level8Game, TimingGameRestoredFromTheFlags) {
  go("zoom6");
  EXPECT_EQ(at("stage3")->currentState(), 1);
  give(6);
  select(6);
  EXPECT_TRUE(flag("open15"));
  EXPECT_EQ(at("stage3")->currentState(), 1);  // until the view is entered again
  wait(500);
  tap("panel5.close5");
  slid();
  struct Case {
    const char* flag;
    int state;
  };
  for (const Case& c : {Case{"open15", 2}, Case{"open21", 11}, Case{"open22", 20},
                        Case{"open23", 30}, Case{"open25", 41}}) {
    flag(c.flag) = true;
    go("bg1");
    go("zoom6");
    EXPECT_EQ(at("stage3")->currentState(), c.state) << c.flag;
  }
  EXPECT_FALSE(bar().holds(6));
  give(2);
  go("bg1");
  go("zoom6");
  EXPECT_EQ(bar().objectId[1], 2);  // nothing removed a second time
  tap("stage3.lk");
  EXPECT_EQ(view(), "zoom7");
  tap("back_btn");
  EXPECT_EQ(view(), "zoom6");
}

TEST_F(Level8Game, TheWayBackFromEachCloseUp) {
  struct Case {
    const char *from, *by, *to;
  };
  const Case cases[] = {{"zoom13", "draw1.ab", "zoom14"},
                        {"zoom16", "draw2.bd1", "zoom17"},
                        {"zoom18", "draw3.bf", "zoom19"},
                        {"zoom20", "escapedoor.fr", "zoom21"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    go("bg1");
    go(c.from);
    tap(c.by);
    EXPECT_EQ(view(), c.to);
    tap("back_btn");
    EXPECT_EQ(view(), "bg1");
  }
  flag("open3") = flag("open5") = true;
  const std::pair<const char*, const char*> inner[] = {
      {"zoom1", "stage1.aa3"}, {"zoom3", "stage2.ba"}, {"zoom3", "stage2.ba1"}};
  for (auto [parent, button] : inner) {
    go("bg1");
    go(parent);
    tap(button);
    tap("back_btn");
    EXPECT_EQ(view(), parent) << button;
  }
}

// The end of the game: no unlock, nothing written, the score set, and the totals page 500 ms
// later.
TEST_F(Level8Game, TheEndScoresWithoutUnlockingAndShowsTheTotals) {
  wait(20000);
  int selectCnt = shell().selectCnt;
  give(10);
  go("zoom21");
  select(10);
  tap("door.hitstobj5");
  EXPECT_TRUE(at("stop_mc")->visible);
  wait(800);
  EXPECT_EQ(view(), "zoom20");
  EXPECT_EQ(at("escapedoor")->currentState(), 4);
  EXPECT_TRUE(at("stop_mc")->visible);
  for (const char* part : {"back_btn", "storagedevice", "prev_inv", "next_inv"})
    EXPECT_FALSE(at(part)->visible) << part;
  EXPECT_EQ(shell().selectCnt, selectCnt);
  EXPECT_EQ(shell().tId(8), 0);
  EXPECT_GT(shell().gameScore[8], 0);
  EXPECT_FALSE(rt().record("Plonvik").has("gameScore8"));
  wait(499);
  EXPECT_EQ(shell().currentLabel(), "addlevel");
  wait(1);
  EXPECT_EQ(shell().currentLabel(), "scorepage");
}

// Mended, in the level: the back button taken in the middle of a drag of the clock's hand
// ends the drag with the puzzle; the pointer then moves nothing and no listener is left.
TEST_F(Level8Game, LeavingTheClockMidDragLeavesNoListener) {
  go("zoom15");
  wait(100);
  auto* clock = dynamic_cast<levels::level8::ClockPuzzle*>(at("clockpuz"));
  ASSERT_NE(clock, nullptr);
  const std::string key = clock->listenerKey();
  plat::Point onBig = at("clockpuz.big")->boundsIn(nullptr).centre();
  rt().input().pointerDown(onBig);
  rt().input().pointerMove({onBig.x + 40, onBig.y - 60});
  ASSERT_TRUE(rt().input().hasPointerListener(key));
  scene()->changeView("bg1");  // as the back button does
  EXPECT_FALSE(rt().input().hasPointerListener(key));
  rt().input().pointerMove({200, 200});
  rt().input().pointerUp({200, 200});
  go("zoom15");
  EXPECT_EQ(at("clockpuz.big")->rotation, levels::level8::ClockPuzzle::kBigHome);
}

// Mended, in the level: the timing game left in the last step of bad run 1 (the blocker let go)
// drops the run; the next entry starts from the flags with a new blinker.
TEST_F(Level8Game, LeavingTheTimingGameDropsItsRun) {
  flag("open15") = true;
  go("zoom6");
  tap("stage3.ersf_2167.rb");
  ASSERT_EQ(at("stage3")->currentState(), 3);
  wait(1200);
  ASSERT_EQ(at("stage3")->currentState(), 6);
  ASSERT_FALSE(at("stop_mc")->visible);
  plat::ClipPtr old = at("stage3")->shared_from_this();
  tap("back_btn");
  EXPECT_EQ(view(), "bg1");
  wait(1000);
  EXPECT_EQ(old->currentState(), 6);
  go("zoom6");
  EXPECT_EQ(at("stage3")->currentState(), 2);
  EXPECT_EQ(at("stage3.ersf_2167")->currentState(), 1);
}

}  // namespace
}  // namespace level8test
