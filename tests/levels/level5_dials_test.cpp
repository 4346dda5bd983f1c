// Level five's dials beyond what every dial does (template_b_dials_test.cpp): the five-dial
// lock met and solved again.
#include <gtest/gtest.h>

#include "level5_game.h"

namespace level5test {
namespace {

struct Dial {
  std::string cls, view, after, stem;
  int states;
  std::vector<int> targets;
  const char* need;  // the precondition's flag
  int clueItem;      // used up by the solution; 0: none
  std::string sets;
  std::string opened;  // the clip that the solution opens, in the view shown after it
};

const Dial kDials[] = {
    {.cls = "puzz",
     .view = "zoom19",
     .after = "zoom19",
     .stem = "s",
     .states = 5,
     .targets = {1, 2, 3, 4, 5},
     .need = "open1",
     .clueItem = 2,
     .sets = "open5",
     .opened = "puzz.loc"},
};

class Level5Dials : public Level5Game {
 public:
  // Items 2, 8 and 9 held, item 2 in slot 1.
  void enter(const Dial& d) {
    enterLevel();
    wait(100);
    give(2);
    give(8);
    give(9);
    go(d.view);
    wait(100);
  }
};

// Met again, the solved lock shows its arrangement and open container; solved once more it
// asks for another advert but spends nothing further.
TEST_F(Level5Dials, TheFiveDialLockSolvedAgainSpendsNothing) {
  const Dial& d = kDials[0];
  enter(d);
  flag("open1") = true;
  allOnTarget(d);
  wait(300);
  tap("puzz.loc.thing10");
  ASSERT_TRUE(bar().holds(10));
  back();
  go("zoom19");
  wait(100);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(at(piece(d, k))->currentState(), k);
  EXPECT_EQ(at("puzz.loc")->currentState(), 2);
  EXPECT_FALSE(at("puzz.loc.thing10")->visible);
  int before = ads();
  for (int n = 0; n < d.states; ++n) tap(piece(d, 1));
  EXPECT_EQ(ads() - before, 1);
  wait(300);
  EXPECT_EQ(view(), "zoom19");
  EXPECT_EQ(itemIn(1), 8);
  EXPECT_EQ(itemIn(2), 9);
  EXPECT_EQ(itemIn(3), 10);
}

}  // namespace
}  // namespace level5test
