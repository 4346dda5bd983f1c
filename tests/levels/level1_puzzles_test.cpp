// Level one's puzzles: the dial of "s24", the mirror of "s9", the sofa slots of "s25" and the
// key board of "s21", each with its solution and the inputs that must not solve it.
#include <gtest/gtest.h>

#include "level1_game.h"

namespace level1test {
namespace {

using Level1Puzzles = Level1Game;

int adverts(plat::Runtime& rt) {
  return rt.ads().requests() + rt.ads().shows();
}

struct DialCase {
  const char* what;
  bool clueSeen;
  bool tapEarly;          // the first taps come before the dial has armed
  std::vector<int> taps;  // piece numbers, in order
  bool solved;
};

TEST_F(Level1Puzzles, TheDialOpensTheBoxAtThreeThreeTwo) {
  const DialCase cases[] = {
      {.what = "the answer",
       .clueSeen = true,
       .tapEarly = false,
       .taps = {1, 1, 2, 2, 3},
       .solved = true},
      {.what = "in another order",
       .clueSeen = true,
       .tapEarly = false,
       .taps = {3, 2, 1, 2, 1},
       .solved = true},
      {.what = "one piece short",
       .clueSeen = true,
       .tapEarly = false,
       .taps = {1, 1, 2, 2},
       .solved = false},
      {.what = "one piece past",
       .clueSeen = true,
       .tapEarly = false,
       .taps = {1, 1, 1, 2, 2, 3},
       .solved = false},
      {.what = "past and round again",
       .clueSeen = true,
       .tapEarly = false,
       .taps = {1, 1, 1, 1, 1, 1, 2, 2, 3},
       .solved = true},
      {.what = "before the clue",
       .clueSeen = false,
       .tapEarly = false,
       .taps = {1, 1, 2, 2, 3},
       .solved = false},
      {.what = "too early",
       .clueSeen = true,
       .tapEarly = true,
       .taps = {1, 1, 2, 2, 3},
       .solved = false},
  };
  for (const DialCase& c : cases) {
    SCOPED_TRACE(c.what);
    enterLevel();
    flag("ph18") = c.clueSeen;
    open(19);
    tap("hits19");
    if (!c.tapEarly) wait(300);
    int asked = adverts(rt());
    for (int piece : c.taps) tap("puz1.s" + std::to_string(piece));
    EXPECT_EQ(adverts(rt()) - asked, c.solved ? 1 : 0);
    EXPECT_FALSE(flag("ph19"));  // not before 100 ms
    wait(100);
    EXPECT_EQ(flag("ph19"), c.solved);
    EXPECT_EQ(view(), c.solved ? "s19" : "s24");
    if (c.solved) {
      EXPECT_FALSE(at("hits19")->visible);
      EXPECT_EQ(at("puzzle1_mc")->currentState(), 3);
    }
  }
}

TEST_F(Level1Puzzles, TheDialCountsOnlyOnceItsClueHasBeenSeen) {
  open(19);
  tap("hits19");
  wait(300);
  for (int piece : {1, 1, 2, 2, 3}) tap("puz1.s" + std::to_string(piece));
  EXPECT_EQ(at("puz1.s1")->currentState(), 3);
  // Visiting the clue view starts the dial afresh.
  back();
  open(18);
  back();
  open(19);
  tap("hits19");
  wait(300);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(at("puz1.s" + std::to_string(k))->currentState(), 1);
  for (int piece : {1, 1, 2, 2, 3}) tap("puz1.s" + std::to_string(piece));
  wait(100);
  EXPECT_TRUE(flag("ph19"));
  // Solved: it never arms again.
  scene()->goToView("s24");
  wait(300);
  tap("puz1.s1");
  EXPECT_EQ(at("puz1.s1")->currentState(), 1);
}

struct MirrorCase {
  const char* what;
  bool inspected;
  bool stepsDone;  // ph7 .. ph10 from an earlier visit
  std::vector<int> taps;
  bool solved;
};

TEST_F(Level1Puzzles, TheMirrorTakesTheOddTogglesInOrder) {
  const MirrorCase cases[] = {
      {.what = "1 3 5 7",
       .inspected = true,
       .stepsDone = false,
       .taps = {1, 3, 5, 7},
       .solved = true},
      {.what = "early taps only toggle",
       .inspected = true,
       .stepsDone = false,
       .taps = {3, 3, 1, 3, 5, 7},
       .solved = true},
      {.what = "an even toggle there and back",
       .inspected = true,
       .stepsDone = false,
       .taps = {1, 2, 2, 3, 5, 7},
       .solved = true},
      {.what = "a step counted twice",
       .inspected = true,
       .stepsDone = false,
       .taps = {1, 3, 3, 3, 5, 7},
       .solved = false},
      {.what = "and no tap helps after",
       .inspected = true,
       .stepsDone = false,
       .taps = {1, 3, 3, 3, 5, 7, 3, 5},
       .solved = false},
      {.what = "an even toggle left on",
       .inspected = true,
       .stepsDone = false,
       .taps = {1, 3, 5, 7, 4},
       .solved = false},
      {.what = "item 15 never inspected",
       .inspected = false,
       .stepsDone = false,
       .taps = {1, 3, 5, 7},
       .solved = false},
      {.what = "later visit, any order after 1",
       .inspected = true,
       .stepsDone = true,
       .taps = {1, 7, 5, 3},
       .solved = true},
      {.what = "later visit, 1 last",
       .inspected = true,
       .stepsDone = true,
       .taps = {3, 5, 7, 1},
       .solved = false},
  };
  for (const MirrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    enterLevel();
    give(15);
    flag("h15") = c.inspected;
    for (int n = 7; n <= 10; ++n) flag("ph" + std::to_string(n)) = c.stepsDone;
    open(9);
    for (int t : c.taps) tap("mirror_mc.s" + std::to_string(t));
    wait(299);
    EXPECT_FALSE(flag("ph11"));
    wait(1);
    EXPECT_EQ(flag("ph11"), c.solved);
    EXPECT_EQ(bar().holds(15), !c.solved);
    EXPECT_EQ(at("mirror_mc")->currentState(), c.solved ? 3 : 1);
    if (c.solved) {
      EXPECT_TRUE(at("mirror_mc.object16")->visible);
      tap("mirror_mc.object16");
      EXPECT_TRUE(bar().holds(16));
    }
  }
}

// Tests still pending when the mirror is solved change nothing: item 15 put back in the bar
// (standing for whatever the bar holds then) stays there.
TEST_F(Level1Puzzles, TheMirrorIsSolvedOnce) {
  give(15);
  flag("h15") = true;
  open(9);
  int asked = adverts(rt());
  for (int t : {1, 3, 5, 7}) {
    tap("mirror_mc.s" + std::to_string(t));
    wait(100);
  }
  wait(100);  // the test after toggle 3 finds the picture complete
  ASSERT_TRUE(flag("ph11"));
  ASSERT_FALSE(bar().holds(15));
  give(15);
  wait(200);  // the tests after toggles 5 and 7
  EXPECT_TRUE(bar().holds(15));
  EXPECT_EQ(adverts(rt()), asked);  // the mirror asks for no advert
}

// The test of a mirror whose view was left judges the mirror as the player left it.
TEST_F(Level1Puzzles, TheMirrorsTestOutlivesItsView) {
  give(15);
  flag("h15") = true;
  open(9);
  for (int t : {1, 3, 5, 7}) tap("mirror_mc.s" + std::to_string(t));
  back();
  wait(300);
  EXPECT_TRUE(flag("ph11"));
  EXPECT_FALSE(bar().holds(15));
  open(9);
  EXPECT_EQ(at("mirror_mc")->currentState(), 3);
  back();
  EXPECT_EQ(at("mirror")->currentState(), 3);
}

class Level1Sofa : public Level1Game {
 public:
  void toSlots() {
    flag("ph33") = true;
    for (int item : {9, 4, 17, 7, 1}) give(item);
    open(20);
    tap("hits20");
    ASSERT_EQ(view(), "s25");
  }
};

TEST_F(Level1Sofa, SlotsNeedThePaperAndTheirOwnItem) {
  flag("ph33") = false;
  give(4);
  open(20);
  tap("hits20");
  select(4);
  tap("s1");
  EXPECT_FALSE(flag("ph20"));
  EXPECT_TRUE(bar().holds(4));
  EXPECT_TRUE(flag("h4"));
  flag("ph33") = true;
  tap("s2");  // item 4 does not fit slot 2
  EXPECT_FALSE(flag("ph21"));
  tap("s1");
  EXPECT_TRUE(flag("ph20"));
  EXPECT_DOUBLE_EQ(at("s1")->alpha, 1);
  EXPECT_FALSE(bar().holds(4));
}

TEST_F(Level1Sofa, TheFourthFillOpensTheBigSofaInAnyOrder) {
  toSlots();
  for (int k : {3, 1, 4}) fillSofaSlot(k);
  wait(200);
  EXPECT_FALSE(flag("ph24"));
  EXPECT_EQ(view(), "s25");
  fillSofaSlot(2);
  wait(199);
  EXPECT_TRUE(bar().holds(9));
  wait(1);
  EXPECT_TRUE(flag("ph24"));
  EXPECT_FALSE(bar().holds(9));
  EXPECT_EQ(view(), "s20");
  EXPECT_EQ(at("bigsoba")->currentState(), 3);
  EXPECT_FALSE(at("hits20")->visible);
  EXPECT_TRUE(at("bigsoba.object20")->visible);
}

// Two fills less than 200 ms apart run two checks; only the first acts. The player who went
// back between them stays where they went.
TEST_F(Level1Sofa, TwoChecksCloseTogetherActOnce) {
  toSlots();
  fillSofaSlot(1);
  fillSofaSlot(2);
  wait(300);
  fillSofaSlot(3);
  wait(100);
  fillSofaSlot(4);
  wait(100);  // the check after slot 3 finds all four filled
  ASSERT_EQ(view(), "s20");
  ASSERT_TRUE(flag("ph24"));
  back();
  give(9);  // the bar may hold anything by now; the second check must leave it
  wait(100);
  EXPECT_EQ(view(), "pg1");
  EXPECT_TRUE(bar().holds(9));
}

TEST_F(Level1Puzzles, ThePegsNeedTheHoleBoxAndTakeTheirItemOnce) {
  for (int item : {19, 14, 20, 16, 6, 2}) give(item);
  open(21);
  select(19);
  tap("keyPuzzle_mc.p1");
  EXPECT_FALSE(flag("ph25"));
  EXPECT_TRUE(bar().holds(19));
  flag("ph17") = true;
  tap("keyPuzzle_mc.p2");  // item 19 fits peg 1 only
  EXPECT_FALSE(flag("ph26"));
  tap("keyPuzzle_mc.p1");
  EXPECT_TRUE(flag("ph25"));
  EXPECT_EQ(at("keyPuzzle_mc.p1")->currentState(), 2);
  select(14);
  tap("keyPuzzle_mc.p1");  // a filled peg ignores further taps
  EXPECT_TRUE(bar().holds(14));
  const int items[] = {19, 14, 20, 16, 6, 2};
  for (int k = 2; k <= 6; ++k) {
    select(items[k - 1]);
    tap("keyPuzzle_mc.p" + std::to_string(k));
    EXPECT_EQ(at("keyPuzzle_mc.p" + std::to_string(k))->currentState(), k + 1);
  }
  EXPECT_FALSE(flag("ph31"));
  wait(200);
  EXPECT_TRUE(flag("ph31"));
  EXPECT_EQ(at("keyPuzzle_mc")->currentState(), 3);
  EXPECT_EQ(view(), "s21");
  tap("keyPuzzle_mc.object21");
  back();
  open(21);
  EXPECT_EQ(at("keyPuzzle_mc")->currentState(), 3);
  EXPECT_FALSE(at("keyPuzzle_mc.object21")->visible);
  EXPECT_EQ(at("keyPuzzle_mc.p3")->currentState(), 4);
}

}  // namespace
}  // namespace level1test
