// Level six's six dial puzzles: each solves on its target states once all its preconditions
// hold, and only then; 300 ms after the solving tap it sets its flag, spends its clue item if it
// has one and returns to its parent view, where the opened clip shows.
#include <gtest/gtest.h>

#include "level6_game.h"

namespace level6test {
namespace {

struct Dial {
  std::string cls, view, parent, stem;
  std::vector<int> targets;
  std::vector<const char*> needs;
  int clueItem;  // spent by the solution; 0: none
  std::string sets;
  std::string opened;  // the parent view's clip that the flag opens
};

const Dial kDials[] = {
    {"sol1", "zoom3", "zoom1", "s", {6, 4, 9}, {"open8"}, 1, "open1", "cub.cu1"},
    {"sol2", "zoom8", "zoom6", "n", {3, 2, 1}, {"open10", "cl2", "open9"}, 0, "open2", "elec"},
    {"sol3", "zoom12", "zoom11", "a", {21, 19, 6, 6}, {"open7"}, 2, "open3", "cub1.cu1"},
    {"sol4", "zoom14", "zoom13", "n", {3, 6, 9, 5}, {"use4"}, 0, "open4", "cub2.c1"},
    {"sol5", "zoom15", "zoom13", "n", {2, 3, 1}, {"cl5"}, 0, "open5", "cub2.c2"},
    {"sol6",
     "zoom19",
     "zoom18",
     "n",
     {5, 3, 9, 5},
     {"open12", "open13", "open14", "open15"},
     0,
     "open6",
     "woodbox"},
};

class Level6Dials : public Level6Game {
 public:
  // Items 1 and 2 held, in slots 1 and 2.
  void enter(const Dial& d) {
    enterLevel();
    wait(100);
    give(1);
    give(2);
    go(d.view);
    wait(100);
  }
  void setNeeds(const Dial& d, const char* except = nullptr) {
    for (const char* n : d.needs)
      if (!except || std::string(n) != except) flag(n) = true;
  }
};

TEST_F(Level6Dials, EachSolvesOnItsTargetsAndActs300MsLater) {
  for (const auto& d : kDials) {
    SCOPED_TRACE(d.cls);
    enter(d);
    setNeeds(d);
    expectSolvedThenActs(d, d.parent);
    // Only the clue item of this lock leaves the bar; the other moves up.
    for (int item : {1, 2}) EXPECT_EQ(bar().holds(item), item != d.clueItem) << item;
    if (d.clueItem) {
      EXPECT_EQ(itemIn(1), 3 - d.clueItem);
    }
  }
}

// Each precondition on its own holds the lock shut, however the dials stand.
TEST_F(Level6Dials, EveryMissingPreconditionKeepsItShut) {
  for (const auto& d : kDials)
    for (const char* missing : d.needs) {
      SCOPED_TRACE(d.cls + " without " + missing);
      enter(d);
      setNeeds(d, missing);
      int before = ads();
      allOnTarget(d);
      wait(400);
      EXPECT_FALSE(puzzle(d)->solved());
      EXPECT_FALSE(flag(d.sets));
      EXPECT_EQ(view(), d.view);
      EXPECT_EQ(ads(), before);
      EXPECT_TRUE(bar().holds(1) && bar().holds(2));
    }
}

// A clue item already spent is not spent twice, and the lock's view shows it open on every
// later entry.
TEST_F(Level6Dials, TheOpenedLocksStayOpenOnLaterEntries) {
  wait(100);
  set({"open1", "open3", "open4", "open5", "open6", "open2"});
  go("zoom1");
  EXPECT_EQ(at("cub.cu1")->currentState(), 2);
  EXPECT_FALSE(at("zss2")->visible);
  go("zoom11");
  EXPECT_EQ(at("cub1.cu1")->currentState(), 2);
  EXPECT_FALSE(at("zss4")->visible);
  go("zoom13");
  EXPECT_EQ(at("cub2.c1")->currentState(), 2);
  EXPECT_EQ(at("cub2.c2")->currentState(), 2);
  EXPECT_FALSE(at("zss5")->visible);
  EXPECT_FALSE(at("zss6")->visible);
  go("zoom18");
  EXPECT_EQ(at("woodbox")->currentState(), 2);
  go("zoom6");
  EXPECT_EQ(at("elec")->currentState(), 2);
  go("bg1");
  for (const char* c : {"cub.cu1", "cub1.cu1", "cub2.c1", "cub2.c2", "woodbox", "elec"})
    EXPECT_EQ(at(c)->currentState(), 2) << c;
}

}  // namespace
}  // namespace level6test
