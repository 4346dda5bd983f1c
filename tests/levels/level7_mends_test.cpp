// The four faults of the revised template that level seven mends: the icon of a closed panel,
// a panel reopened while it slides out, delays that outlive their clip or their scene, and
// consumes and instance numbers outside what the level holds.
#include <memory>
#include <string>

#include "tests/levels/level7_game.h"

namespace level7test {
namespace {

TEST_F(Level7Game, AClosedPanelShowsItsIconOnlyWhileTheItemIsHeld) {
  give(6);
  select(6);
  wait(600);
  // The lamps' removal comes while the panel is open.
  flag("open4") = true;
  scene()->runClueRemoval("freefun3");
  EXPECT_FALSE(bar().holds(6));
  tap("panel4.close4");
  EXPECT_FALSE(icon(6)->visible);
  EXPECT_EQ(itemIn(1), 0);
}

TEST_F(Level7Game, TheMainViewStartLeavesThePanelOverlaysWhileAPanelIsOpen) {
  give(6);
  go("zoom8");
  select(6);
  go("bg1");
  wait(10);
  EXPECT_TRUE(at("panel_stop_mc")->visible);
  EXPECT_TRUE(shell().ophide()->visible);
  at("stop_mc")->visible = true;
  go("bg1");
  wait(10);
  EXPECT_FALSE(at("stop_mc")->visible) << "the blocker is no panel overlay";
  wait(600);
  tap("panel4.close4");
  go("zoom8");
  go("bg1");
  wait(10);
  EXPECT_FALSE(at("panel_stop_mc")->visible);
}

TEST_F(Level7Game, APanelReopenedDuringItsClosingSlideEndsOpen) {
  give(7);
  plat::Clip* panel = at("panel5");
  for (int after : {0, 300, 900}) {
    SCOPED_TRACE(after);
    select(7);
    wait(600);
    tap("panel5.close5");
    wait(after);
    select(7);
    wait(1100);
    EXPECT_DOUBLE_EQ(panel->x, 557);
    EXPECT_DOUBLE_EQ(panel->y, 309);
    EXPECT_TRUE(panel->visible);
    EXPECT_TRUE(scene()->panelOpen);
    tap("panel5.close5");
    wait(1100);
  }
}

TEST_F(Level7Game, AStepOfAClipLeftBehindNeverActs) {
  flag("open4") = flag("open7") = flag("open23") = true;
  go("zoom8");
  go("bg1");
  EXPECT_EQ(at("stage1")->currentState(), 4);
  wait(200);
  go("zoom8");
  wait(400);
  EXPECT_FALSE(flag("open24"));
  go("bg1");
  wait(400);
  EXPECT_TRUE(flag("open24"));
  EXPECT_EQ(at("stage1")->currentState(), 5);
}

TEST_F(Level7Game, AKeyTurnEndsOnItsOwnSceneEvenAfterItsViewIsLeftAndNeverOnANewerOne) {
  give(11);
  select(11);
  tap("key1.hitstobj5");
  EXPECT_FALSE(icon(11)->visible);
  go("zoom8");
  wait(400);
  EXPECT_TRUE(flag("open25"));
  EXPECT_TRUE(icon(11)->visible);
  go("bg1");
  EXPECT_EQ(at("key1")->currentState(), 3);

  // A turn started just before the level is left dies with its scene.
  select(11);
  tap("key2.hitstobj6");
  again();
  give(11);
  icon(11)->visible = false;
  wait(400);
  EXPECT_FALSE(icon(11)->visible);
  EXPECT_FALSE(flag("br2"));
}

TEST_F(Level7Game, ConsumesAndNumbersOutsideTheLevelChangeNothing) {
  give(1);
  give(2);
  scene()->consumeItem(5);
  scene()->consumeItem(0);
  scene()->consumeItem(40);
  EXPECT_EQ(itemIn(1), 1);
  EXPECT_EQ(itemIn(2), 2);
  struct Name {
    const char* pickup;
  } pickups[] = {{"thing0"}, {"thing21"}, {"thing99999999999"}, {"thingx"}, {"thing-3"}};
  for (const Name& n : pickups) {
    auto p = std::make_shared<plat::Clip>();
    p->setName(n.pickup);
    scene()->pickUp(p.get());
    EXPECT_EQ(itemIn(3), 0) << n.pickup;
  }
  for (const char* name : {"ball0", "ball16", "ballx", "thing3"}) {
    auto p = std::make_shared<plat::Clip>();
    p->setName(name);
    scene()->pickUpPiece(1, p.get());
    EXPECT_TRUE(p->visible) << name;
    EXPECT_EQ(bar().counts[0], 0) << name;
  }
  scene()->pickUpPiece(2, nullptr);
  // A target whose number no rule names, with an item selected: the use only ends.
  select(1);
  auto t = std::make_shared<plat::Clip>();
  t->setName("hitstobj999");
  scene()->useSelectedItemOn(t.get());
  EXPECT_TRUE(bar().holds(1));
  EXPECT_EQ(scene()->selectedIcon.get(), nullptr);
}

}  // namespace
}  // namespace level7test
