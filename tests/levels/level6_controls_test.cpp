// Level six's controls beyond what every level's do (template_b_controls_test.cpp): nothing
// behind a lock shows or takes taps before it opens, the dials start at 1, the stool's
// shortcut and the clue panels.
#include <gtest/gtest.h>

#include "level6_game.h"

namespace level6test {
namespace {

const char* const kViews[] = {"bg1",    "zoom1",  "zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom8",
                              "zoom9",  "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom15",
                              "zoom17", "zoom18", "zoom19", "zoom21", "zoom22", "zoom23", "zoom24"};

class Level6Controls : public Level6Game {
 public:
  // Everything inside a clip (a container, a board, a drawer) is found later; what lies free
  // in a view is a child of the scene itself.
  void expectNothingInsideShown(plat::Clip* c, const std::string& where) {
    for (auto& kid : c->children()) expectNothingInsideShown(kid.get(), where);
    if (c->numberAfter("thing") < 0 || c->parent() == scene() || !c->shownOnStage()) return;
    EXPECT_TRUE(game::visibleArea(*c, display()).empty())
        << where << ": '" << c->path() << "' shows before it can be found";
    EXPECT_FALSE(c->buttonMode) << where << ": '" << c->path() << "' takes taps";
  }
};

TEST_F(Level6Controls, NothingInsideALockShowsBeforeItOpensAndDialsStartAtOne) {
  wait(100);
  for (const char* v : kViews) {
    go(v);
    wait(100);
    expectNothingInsideShown(scene(), v);
    for (const char* d : {"sol1", "sol2", "sol3", "sol4", "sol5", "sol6"})
      if (plat::Clip* p = scene()->find(d)) {
        for (auto& piece : p->children()) EXPECT_EQ(piece->currentState(), 1) << piece->path();
      }
  }
  for (int n = 1; n <= 7; ++n)
    EXPECT_TRUE(
        game::visibleArea(*at("storagedevice.stobj" + std::to_string(n)), display()).empty());
}

// The stool's shortcut leads below it, and back leads to the cupboard whichever view it was
// taken in.
TEST_F(Level6Controls, TheStoolsShortcutReturnsToTheCupboard) {
  for (const char* from : {"bg1", "zoom1"}) {
    SCOPED_TRACE(from);
    enterLevel();
    wait(100);
    go(from);
    tap("stool.op1");
    EXPECT_TRUE(flag("open9"));
    tap("stool.zss1");
    EXPECT_EQ(view(), "zoom2");
    back();
    EXPECT_EQ(view(), "zoom1");
  }
}

// Both clue panels reveal their clue; closing marks the icon.
TEST_F(Level6Controls, TheCluePanelsRevealTheirClues) {
  wait(100);
  give(1);
  give(2);
  const struct {
    int item;
    const char *panel, *control, *clue, *close, *flag;
  } panels[] = {{1, "panel1_mc", "ophit", "gh1", "close1_mc", "open8"},
                {2, "panel2_mc", "oh", "gh", "close2_mc", "open7"}};
  for (const auto& p : panels) {
    std::string icon =
        "storagedevice.stobj" + std::to_string(p.item) + ".obj" + std::to_string(p.item);
    select(p.item);
    wait(500);
    expectReachable(at(p.panel), p.panel);
    tap(std::string(p.panel) + "." + p.control);
    EXPECT_TRUE(flag(p.flag));
    EXPECT_EQ(at(std::string(p.panel) + "." + p.clue)->currentState(), 2);
    EXPECT_EQ(at(icon)->currentState(), 1);
    tap(std::string(p.panel) + "." + p.close);
    EXPECT_EQ(at(icon)->currentState(), 2);
    wait(500);
  }
}

}  // namespace
}  // namespace level6test
