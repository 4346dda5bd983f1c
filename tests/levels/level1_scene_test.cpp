// Scene template A as level one uses it: the first start, hotspots and back, the view scripts'
// restore from the flags, the completion, and delayed steps that land after the player moved.
#include <gtest/gtest.h>

#include "level1_game.h"
#include "levels/level1/level1.h"
#include "levels/template_a/register.h"
#include "platform/save_record.h"

namespace level1test {
namespace {

using Level1Scene = Level1Game;

TEST_F(Level1Scene, TheFirstMainViewEntryStartsOneInterval) {
  int interval = shell().tId(1);
  EXPECT_NE(interval, 0);
  EXPECT_TRUE(rt().clock().active(interval));
  EXPECT_TRUE(scene()->gamestart);
  for (int n = 1; n <= 5; ++n) {
    open(n);
    back();
  }
  EXPECT_EQ(shell().tId(1), interval);
  wait(3000);
  EXPECT_EQ(shell().timeCount[1], 3);
  EXPECT_TRUE(rt().errors().empty()) << rt().errors().front();
}

TEST_F(Level1Scene, EveryMainViewEntryHidesTheShellsOverlay) {
  open(2);
  shell().ophide()->visible = true;
  back();
  EXPECT_FALSE(shell().ophide()->visible);
}

TEST_F(Level1Scene, EachHotspotOpensItsCloseUpWithTheWayBack) {
  for (int n = 1; n <= 22; ++n) {
    SCOPED_TRACE("hit" + std::to_string(n));
    open(n);
    EXPECT_EQ(view(), "s" + std::to_string(n));
    ASSERT_NE(scene()->backButton(), nullptr);
    EXPECT_TRUE(scene()->backButton()->visible);
    back();
    EXPECT_EQ(view(), "pg1");
  }
}

TEST_F(Level1Scene, BackReleasesTheSelection) {
  open(2);
  back();  // no selection yet: straight back
  EXPECT_TRUE(at("inventory.obj2")->filters.empty());
  give(3);
  give(4);
  open(2);
  select(3);
  select(4);
  EXPECT_FALSE(flag("h3"));
  EXPECT_TRUE(flag("h4"));
  back();
  EXPECT_FALSE(flag("h4"));
  plat::Clip* icon = at("inventory.obj4");
  EXPECT_DOUBLE_EQ(icon->alpha, 1);
  ASSERT_EQ(icon->filters.size(), 1u);
  EXPECT_EQ(icon->filters[0].colour, 0xFFFFCCu);
  EXPECT_EQ(scene()->selection().dummyObjMc.get(), icon);
}

struct RestoreCase {
  const char* what;
  std::vector<std::string> flags;
  std::vector<int> route;  // hotspot, then sub-hotspots as 100 + 19 / 100 + 20
  std::vector<std::pair<std::string, int>> states;
  std::vector<std::pair<std::string, bool>> shown;
  std::vector<std::pair<std::string, double>> alphas;
};

TEST_F(Level1Scene, EveryViewRebuildsItsClipsFromTheFlags) {
  const RestoreCase cases[] = {
      {"screen",
       {"ph1", "n8", "n7"},
       {1},
       {{"screen_mc", 2}},
       {{"object8", false}, {"screen_mc.object7", false}},
       {}},
      {"pot", {"ph2"}, {4}, {{"flowerPot_mc", 5}}, {{"flowerPot_mc.object12", true}}, {}},
      {"lamp half way", {"ph5"}, {8}, {{"lamp_mc", 3}}, {}, {}},
      {"lamp open",
       {"ph5", "ph6", "n15"},
       {8},
       {{"lamp_mc", 5}},
       {{"lamp_mc.object15", false}},
       {}},
      {"drawer and bag open",
       {"ph13", "ph14", "n1"},
       {12},
       {{"drawer_mc", 3}},
       {{"drawer_mc.object1", false}},
       {}},
      {"dial solved", {"ph19"}, {19}, {{"puzzle1_mc", 3}}, {{"hits19", false}}, {}},
      {"big sofa filling",
       {"ph20", "ph22"},
       {20},
       {{"bigsoba", 1}},
       {{"hits20", true}},
       {{"bigsoba.s1", 1}, {"bigsoba.s2", 0.3}, {"bigsoba.s3", 1}}},
      {"big sofa open",
       {"ph20", "ph21", "ph22", "ph23", "ph24"},
       {20},
       {{"bigsoba", 3}},
       {{"hits20", false}},
       {{"bigsoba.s1", 0.3}}},
      {"two pegs",
       {"ph25", "ph28"},
       {21},
       {{"keyPuzzle_mc.p1", 2}, {"keyPuzzle_mc.p2", 1}, {"keyPuzzle_mc.p4", 5}},
       {},
       {}},
      {"key board done",
       {"ph25", "ph26", "ph27", "ph28", "ph29", "ph30", "ph31", "n21"},
       {21},
       {{"keyPuzzle_mc", 3}, {"keyPuzzle_mc.p6", 7}},
       {{"keyPuzzle_mc.object21", false}},
       {}},
      {"door", {"ph32"}, {22}, {{"door_mc", 3}}, {}, {}},
      {"sofa slots", {"ph21"}, {20, 120}, {}, {}, {{"s1", 0.35}, {"s2", 1}}},
      {"main view",
       {"ph2", "ph3", "ph4", "ph5", "ph6", "ph11", "ph13", "ph16", "ph17", "ph19", "ph25", "ph30",
        "ph32", "n3", "n5", "n12", "n13"},
       {},
       {{"ob13", 5},
        {"bag", 5},
        {"board1", 5},
        {"lamp_mc", 5},
        {"mirror", 3},
        {"pet1", 2},
        {"draw1", 2},
        {"board1.ans_mc", 3},
        {"box1_mc", 3},
        {"keyPuzzle_mc.p1", 2},
        {"keyPuzzle_mc.p6", 7},
        {"screen1", 3}},
       {{"ob13.object12", false},
        {"bag.obj14", false},
        {"board1.grball", true},
        {"ob6", false},
        {"dustBin_mc.ob4", false}},
       {}},
      {"main view sofa open",
       {"ph20", "ph21", "ph22", "ph23", "ph24", "n20"},
       {},
       {{"shoba_mc", 3}},
       {{"shoba_mc.ob21", false}},
       {{"shoba_mc.s1", 0.3}}},
      {"main view sofa",
       {"ph21", "ph23"},
       {},
       {{"shoba_mc", 1}},
       {},
       {{"shoba_mc.s2", 1}, {"shoba_mc.s4", 1}, {"shoba_mc.s1", 0.3}}},
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    enterLevel();
    for (auto& f : c.flags) flag(f) = true;
    open(2);
    back();  // the main view's restore
    for (int step : c.route) {
      if (step == 120)
        tap("hits20");
      else
        open(step);
    }
    for (auto& [path, state] : c.states) {
      plat::Clip* clip = at(path);
      if (clip) {
        EXPECT_EQ(clip->currentState(), state) << path;
      }
    }
    for (auto& [path, shown] : c.shown) {
      plat::Clip* clip = at(path);
      if (clip) {
        EXPECT_EQ(clip->visible, shown) << path;
      }
    }
    for (auto& [path, alpha] : c.alphas) {
      plat::Clip* clip = at(path);
      if (clip) {
        EXPECT_NEAR(clip->alpha, alpha, 1e-9) << path;
      }
    }
  }
  EXPECT_TRUE(rt().errors().empty()) << rt().errors().front();
}

TEST_F(Level1Scene, TheClueViewEnablesTheDial) {
  open(18);
  EXPECT_TRUE(flag("ph18"));
}

TEST_F(Level1Scene, TheDoorEndsTheLevelThroughTheShell) {
  give(21);
  wait(7000);
  open(22);
  select(21);
  tap("door_mc.key");
  EXPECT_EQ(at("door_mc")->currentState(), 2);
  EXPECT_EQ(at("door_mc")->child("openfun"), nullptr);  // the way out is live only when open
  wait(200);
  EXPECT_TRUE(flag("ph32"));
  tap("door_mc.openfun");
  EXPECT_EQ(view(), "endpage");
  EXPECT_FALSE(shell().options()->visible);
  // incFunc has written the count before the score was made from it.
  const plat::Value* stored = rt().record("Plonvik").get("timeCount1");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(std::get<double>(*stored), 7);
  EXPECT_EQ(shell().gameScore[1], 714285);
  EXPECT_FALSE(rt().clock().active(shell().tId(1)));
  wait(499);
  EXPECT_EQ(shell().currentLabel(), "addlevel");
  wait(1);
  EXPECT_EQ(shell().currentLabel(), "escapepage");
}

// A delayed success (the dial's, the sofa's check) may land after the player went back: it
// sets its flag but leaves the player where they went, with the way back shown and live.
TEST_F(Level1Scene, ALateSuccessLeavesThePlayerWhereTheyWent) {
  flag("ph18") = true;
  open(19);
  tap("hits19");
  wait(300);
  tap("puz1.s1");
  tap("puz1.s1");
  tap("puz1.s2");
  tap("puz1.s2");
  tap("puz1.s3");
  back();
  ASSERT_EQ(view(), "pg1");
  wait(100);
  EXPECT_EQ(view(), "pg1");
  EXPECT_TRUE(flag("ph19"));
  open(19);
  ASSERT_NE(scene()->backButton(), nullptr);
  EXPECT_TRUE(scene()->backButton()->visible);
  back();
  EXPECT_EQ(view(), "pg1");

  flag("ph33") = true;
  for (int item : {4, 17, 7, 1}) give(item);
  give(9);
  open(20);
  tap("hits20");
  for (int k = 1; k <= 4; ++k) fillSofaSlot(k);
  back();
  ASSERT_EQ(view(), "pg1");
  wait(200);
  EXPECT_EQ(view(), "pg1");
  EXPECT_TRUE(flag("ph24"));
  open(20);
  EXPECT_EQ(view(), "s20");
  EXPECT_EQ(at("bigsoba")->currentState(), 3);
  ASSERT_NE(scene()->backButton(), nullptr);
  EXPECT_TRUE(scene()->backButton()->visible);
  back();
  EXPECT_EQ(view(), "pg1");
}

// Delayed steps whose clip is gone set their flags, change the clip of that name on the view
// now shown if there is one, and touch nothing freed.
TEST_F(Level1Scene, DelayedStepsOutliveTheirClip) {
  give(5);
  open(8);
  tap("lamp_mc.lamp_btn");
  select(5);
  tap("lamp_mc.lamp_mc1");
  back();
  wait(200);
  EXPECT_TRUE(flag("ph6"));
  EXPECT_EQ(at("lamp_mc")->currentState(), 5);  // the main view's copy
  open(8);
  EXPECT_EQ(at("lamp_mc")->currentState(), 5);
  back();

  // A level left while its pot opens: the old scene's steps do nothing to the new one.
  give(8);
  open(4);
  select(8);
  tap("flowerPot_mc.vase");
  shell().gotoPage("levelpage");
  enterLevel();
  wait(600);
  EXPECT_FALSE(flag("ph2"));
  EXPECT_EQ(bar().firstEmpty(), 1);
  EXPECT_TRUE(rt().errors().empty()) << rt().errors().front();
}

// With all 20 slots taken a pickup stays where it lies, still armed, and its flag stays
// clear: it can be taken once a slot is free.
TEST_F(Level1Scene, APickupWaitsForAFreeSlot) {
  give(1);
  for (int item = 3; item <= 21; ++item) give(item);
  open(2);
  tap("object2");
  EXPECT_TRUE(at("object2")->visible);
  EXPECT_FALSE(flag("n2"));
  EXPECT_FALSE(bar().holds(2));
  back();
  EXPECT_TRUE(at("object2")->visible);  // the main view's picture too
  scene()->removeItem(21);
  open(2);
  tap("object2");
  EXPECT_FALSE(at("object2")->visible);
  EXPECT_EQ(bar().slotOf(2), 20);
}

TEST_F(Level1Scene, AContainerKeepsThePlayerOnItsViewUntilItsPickupIsOffered) {
  give(8);
  open(4);
  tap("flowerPot_mc.vase");  // no item selected: nothing
  EXPECT_EQ(at("flowerPot_mc")->currentState(), 1);
  select(8);
  tap("flowerPot_mc.vase");
  EXPECT_FALSE(bar().holds(8));
  EXPECT_TRUE(flag("h8"));  // stays until the next selection or back
  for (int ms : {0, 200, 400}) {
    SCOPED_TRACE(ms);
    EXPECT_FALSE(scene()->backButton()->visible);
    wait(ms == 0 ? 199 : 200);
  }
  wait(1);
  EXPECT_EQ(at("flowerPot_mc")->currentState(), 5);
  EXPECT_TRUE(scene()->backButton()->visible);
  EXPECT_TRUE(at("flowerPot_mc.object12")->visible);
}

// A table entry that names a view, flag, handler or check the level lacks is reported when
// the level is registered and its scene joins the stage, with the level and the entry.
TEST_F(Level1Scene, TablesNamingWhatTheLevelLacksAreReported) {
  static const ta::SceneConfig broken = [] {
    ta::SceneConfig c = levels::level1::tables().config;
    c.views.push_back({"s99", {}});
    c.views[1].rules.push_back(ta::toState("screen_mc", 2, {"ph99"}));
    c.views[2].rules.push_back(ta::arm("object2", "nofun"));
    c.uses["vasefun"].later.push_back(ta::checkAt(200, "nocheck"));
    return c;
  }();
  plat::ClipClass cls = *rt().library().clipClass("level1");
  cls.name = "broken_level";
  rt().library().addClass(cls);
  std::size_t before = rt().errors().size();
  ta::registerScene(rt().library(), "broken_level", broken);
  plat::ClipPtr other = rt().library().create("broken_level");
  shell().addChild(other);
  std::string reported;
  for (std::size_t i = before; i < rt().errors().size(); ++i) reported += rt().errors()[i] + "\n";
  errorsRead();
  other->removeFromParent();
  EXPECT_NE(reported.find("view 's99' has no state"), std::string::npos) << reported;
  EXPECT_NE(reported.find("view 's1': unknown flag 'ph99'"), std::string::npos) << reported;
  EXPECT_NE(reported.find("view 's2': unknown handler 'nofun'"), std::string::npos) << reported;
  EXPECT_NE(reported.find("handler 'vasefun': unknown check 'nocheck'"), std::string::npos)
      << reported;
}

}  // namespace
}  // namespace level1test
