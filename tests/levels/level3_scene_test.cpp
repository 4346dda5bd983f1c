// Level three on the second template: the first start, the back stack, selection and item
// panels, the item uses, pickups and their copies, stepping clips and the exit door pair.
#include <gtest/gtest.h>

#include "level3_game.h"

namespace level3test {
namespace {

using Level3Scene = Level3Game;

// The first start lies 100 ms after entry: until then the interval id is 0 and gamestart is false.
// Leaving by hit7 and coming back enters the main view a second time, and the unchanged id shows
// that this entry starts no second interval.
TEST_F(Level3Scene, TheFirstMainViewEntryStartsTheIntervalOnce) {
  EXPECT_FALSE(scene()->gamestart);
  EXPECT_EQ(shell().tId(3), 0);
  wait(100);
  int interval = shell().tId(3);
  EXPECT_NE(interval, 0);
  EXPECT_TRUE(scene()->gamestart);
  tap("hit7");
  back();
  wait(100);
  EXPECT_EQ(shell().tId(3), interval);
  // With the 100 ms already waited this makes 3100 ms since the start, so three whole seconds are
  // counted; a second interval running alongside would push the count past 3.
  wait(3000);
  EXPECT_EQ(shell().timeCount[3], 3);
}

struct Walk {
  const char* name;
  std::vector<std::string> taps;
  std::string view;
  // The expected labels from bottom to top, joined by commas, as they stand after the last tap.
  std::string stack;
};

// Entering a view pushes its parent, and a return by the back button is an entry too. In the first
// walk zoom3 pushes bg1 and zoom4 pushes zoom3; back pops zoom3, whose entry pushes bg1 again,
// giving "bg1,bg1"; the second back pops one and leaves "bg1". So a leftover label in the main
// view is expected.
TEST_F(Level3Scene, TheBackStackHoldsEveryParentPushedAndPopsTheTop) {
  const Walk walks[] = {
      // The labels below the top pile up and are never used.
      {"zoom4 from zoom3, back twice", {"hit2", "zss1", "back_btn", "back_btn"}, "bg1", "bg1"},
      {"the window's latch returns to the window",
       {"hit1", "zss6", "oh"},
       "zoom2",
       "bg1,zoom2,bg1"},
      {"into a close-up and back", {"hit7", "back_btn"}, "bg1", ""},
      {"the door lock and back", {"hit10", "zss5", "back_btn"}, "zoom19", "bg1,bg1"},
      {"a close-up from a clip", {"hit6", "zss3", "back_btn"}, "zoom9", "bg1,bg1"},
  };
  for (const auto& w : walks) {
    SCOPED_TRACE(w.name);
    enterLevel();
    wait(100);
    for (const auto& t : w.taps) tap(t);
    EXPECT_EQ(view(), w.view);
    auto stack = scene()->field("backarray");
    ASSERT_TRUE(stack);
    // The text form of a string value carries its quotation marks, so the expected stack is
    // wrapped in them.
    EXPECT_EQ(plat::toText(*stack), "\"" + w.stack + "\"");
    EXPECT_EQ(at("back_btn")->visible, w.view != "bg1");
  }
}

TEST_F(Level3Scene, BackWithAnEmptyStackDoesNothing) {
  wait(100);
  scene()->goBack();
  EXPECT_EQ(view(), "bg1");
  EXPECT_TRUE(scene()->backarray.empty());
}

TEST_F(Level3Scene, TheSelectedItemIsDimmedAndMovesWithTheNextTap) {
  wait(100);
  give(5);
  give(6);
  select(5);
  select(5);
  EXPECT_EQ(at("storagedevice.stobj5")->alpha, 0.4);
  EXPECT_EQ(scene()->selectedIcon.get(), at("storagedevice.stobj5"));
  select(6);
  EXPECT_EQ(at("storagedevice.stobj5")->alpha, 1);
  EXPECT_EQ(at("storagedevice.stobj6")->alpha, 0.4);
  EXPECT_EQ(scene()->lastTappedItem, 6);
  // The selection survives a change of view.
  tap("hit3");
  EXPECT_EQ(scene()->selectedIcon.get(), at("storagedevice.stobj6"));
}

TEST_F(Level3Scene, AWrongTargetReleasesTheItem) {
  wait(100);
  give(6);
  go("zoom5");
  select(6);
  tap("chair.hitstobj1");
  EXPECT_EQ(at("storagedevice.stobj6")->alpha, 1);
  EXPECT_EQ(scene()->selectedIcon.get(), nullptr);
  EXPECT_FALSE(flag("use1"));
  EXPECT_TRUE(bar().holds(6));
  EXPECT_EQ(at("chair")->currentState(), 1);
}

TEST_F(Level3Scene, AnItemPanelOpensUnselectedAndClosesWithTheIconBack) {
  wait(100);
  give(5);
  give(1);
  select(1);
  EXPECT_TRUE(scene()->panelOpen);
  EXPECT_EQ(scene()->selectedIcon.get(), nullptr);
  EXPECT_FALSE(at("storagedevice.stobj1")->visible);
  EXPECT_TRUE(shell().ophide()->visible);
  EXPECT_TRUE(at("panel_stop_mc")->visible);
  wait(500);
  EXPECT_EQ(at("panel1_mc")->x, 580);
  EXPECT_EQ(at("panel1_mc")->y, 330);
  tap("panel1_mc.close1_mc");
  EXPECT_FALSE(scene()->panelOpen);
  EXPECT_FALSE(shell().ophide()->visible);
  EXPECT_FALSE(at("panel_stop_mc")->visible);
  EXPECT_TRUE(at("storagedevice.stobj1")->visible);
  EXPECT_EQ(at("storagedevice.stobj1")->alpha, 1);
  wait(500);
  EXPECT_EQ(at("panel1_mc")->y, 1500);
  EXPECT_TRUE(at("panel1_mc")->visible);
}

TEST_F(Level3Scene, WhileOnePanelIsOpenAnotherItemIsOnlySelected) {
  wait(100);
  give(1);
  give(2);
  select(1);
  wait(500);
  select(2);
  EXPECT_EQ(at("storagedevice.stobj2")->alpha, 0.4);
  EXPECT_TRUE(at("storagedevice.stobj2")->visible);
  EXPECT_EQ(at("panel2_mc")->y, 1500);
}

TEST_F(Level3Scene, PanelTwosSwitchOpensItsBoxAndTheIconShowsIt) {
  wait(100);
  give(2);
  select(2);
  wait(500);
  tap("panel2_mc.oh1");
  tap("panel2_mc.oh1");  // it stays wired; a second tap changes nothing
  EXPECT_TRUE(flag("open7"));
  EXPECT_EQ(at("panel2_mc.gh1")->currentState(), 2);
  tap("panel2_mc.close2_mc");
  EXPECT_EQ(at("storagedevice.stobj2.obj2")->currentState(), 2);
  EXPECT_TRUE(at("storagedevice.stobj2")->visible);
}

TEST_F(Level3Scene, TakingItemNineFromPanelThreeUsesItemThreeUp) {
  wait(100);
  give(5);
  give(3);
  // The bar goes from 5, 3, 6 to 5, 6 and then to 5, 6, 9.
  give(6);
  select(3);
  wait(500);
  tap("panel3_mc.oh");
  EXPECT_TRUE(flag("open6"));
  EXPECT_FALSE(at("panel3_mc.oh")->visible);
  tap("panel3_mc.gh.thing9");
  EXPECT_TRUE(flag("fr1"));
  // Item 3 went first, so item 9 takes the first free slot of the compacted bar.
  EXPECT_EQ(itemIn(1), 5);
  EXPECT_EQ(itemIn(2), 6);
  EXPECT_EQ(itemIn(3), 9);
  tap("panel3_mc.close3_mc");
  // Closing a panel normally brings its icon back, but item 3 is no longer held, so the icon stays
  // hidden even though its inner clip has moved to state 2.
  EXPECT_FALSE(at("storagedevice.stobj3")->visible);
  EXPECT_EQ(at("storagedevice.stobj3.obj3")->currentState(), 2);
  EXPECT_TRUE(at("storagedevice.stobj9")->visible);
}

struct Use {
  int item;
  std::string view, target, flag, clip;
  int state;  // 0: the clip's alpha goes to 1 instead
  // targetHidden is checked only when the target still exists after the tap; advert means the use
  // raises the advert count by exactly one.
  bool targetHidden, advert;
};

TEST_F(Level3Scene, EachItemUseConsumesTheItemAndSetsItsFlagAndClip) {
  const Use uses[] = {
      {10, "zoom5", "chair.hitstobj1", "use1", "chair", 2, false, true},
      {7, "zoom6", "cub4.cu4.hitstobj2", "use2", "cub4.cu4", 2, false, false},
      {5, "zoom9", "hitstobj3", "use3", "len", 0, true, false},
      {6, "zoom13", "hitstobj4", "use4", "cub5.cu5", 2, true, false},
      {9, "zoom18", "hitstobj5", "use5", "board.hole", 2, true, true},
      {8, "zoom20", "hitstobj6", "use6", "fdoor", 2, false, true},
  };
  for (const auto& u : uses) {
    SCOPED_TRACE("item " + std::to_string(u.item));
    enterLevel();
    wait(100);
    give(u.item);
    give(4 == u.item ? 5 : 4);  // a second item, which moves down into slot 1
    go(u.view);
    select(u.item);
    int before = ads();
    plat::Handle<plat::Clip> target(at(u.target));
    tap(u.target);
    EXPECT_TRUE(flag(u.flag));
    EXPECT_FALSE(bar().holds(u.item));
    EXPECT_FALSE(at("storagedevice.stobj" + std::to_string(u.item))->visible);
    EXPECT_EQ(itemIn(1), 4);
    EXPECT_TRUE(scene()->useConsumedItem);
    EXPECT_EQ(scene()->selectedIcon.get(), nullptr);
    if (u.state)
      EXPECT_EQ(at(u.clip)->currentState(), u.state);
    else
      EXPECT_EQ(at(u.clip)->alpha, 1);
    // A target that lives only in its clip's first state leaves with that state.
    if (plat::Clip* t = target.get()) {
      EXPECT_EQ(!t->visible, u.targetHidden);
    }
    EXPECT_EQ(ads() - before, u.advert ? 1 : 0);
  }
}

TEST_F(Level3Scene, ATargetWithNothingSelectedDoesNothing) {
  wait(100);
  give(10);
  go("zoom5");
  tap("chair.hitstobj1");
  EXPECT_FALSE(flag("use1"));
  EXPECT_TRUE(bar().holds(10));
}

TEST_F(Level3Scene, AUsedSteppingClipShowsItsLastStateOnTheNextEntry) {
  wait(100);
  give(10);
  go("zoom5");
  select(10);
  tap("chair.hitstobj1");
  wait(200);
  // The tap put the chair in state 2 and 200 ms moved it one state on, so it is left well short of
  // its last state, 6.
  EXPECT_EQ(at("chair")->currentState(), 3);
  back();
  // Its pending step died with it; the view restores the chair from the flag at once.
  tap("hit3");
  EXPECT_EQ(at("chair")->currentState(), 6);
  EXPECT_TRUE(at("chair.hj.thing7")->visible);
  tap("chair.hj.thing7");
  back();
  // The main view has its own chair, which must agree with the close-up about both the last state
  // and the taken item 7.
  EXPECT_EQ(at("chair")->currentState(), 6);
  EXPECT_FALSE(at("chair.hj.thing7")->visible);
  tap("hit3");
  EXPECT_FALSE(at("chair.hj.thing7")->visible);
}

TEST_F(Level3Scene, ItemOneCanBeTakenFromEveryCopyOfTheOpenDoor) {
  for (const char* v : {"bg1", "zoom3", "zoom19", "zoom6"}) {
    SCOPED_TRACE(v);
    enterLevel();
    wait(100);
    // Set before the view is entered, because a view builds its clips from the flags on entry.
    flag("use2") = true;
    go(v);
    std::string pickup = std::string(v) == "zoom6" ? "cub4.cu4.thing1" : "cub.cu4.thing1";
    EXPECT_EQ(at(pickup)->parent()->currentState(), 4);
    tap(pickup);
    EXPECT_TRUE(flag("th1"));
    EXPECT_EQ(itemIn(1), 1);
  }
}

TEST_F(Level3Scene, EitherCopyOfItemSixHidesTheOther) {
  wait(100);
  flag("open3") = true;
  go("zoom9");
  // Passing through zoom9 first makes it the view that back returns to.
  go("zoom12");
  tap("thing6");
  back();
  EXPECT_FALSE(at("home.door.thing6")->visible);
  enterLevel();
  wait(100);
  flag("open3") = true;
  go("zoom9");
  tap("home.door.thing6");
  tap("home.door.zss9");
  EXPECT_EQ(view(), "zoom12");
  EXPECT_FALSE(at("thing6")->visible);
  EXPECT_EQ(itemIn(1), 6);
  // An empty second slot shows that item 6 was picked up once, not once per copy.
  EXPECT_EQ(itemIn(2), 0);
}

TEST_F(Level3Scene, BackDuringTheDoorAnimationEndsTheLevelOnceOnTheDoorWall) {
  wait(100);
  give(8);
  // Real taps build the back stack, so that back from zoom20 leads to the door wall.
  tap("hit10");
  tap("zss5");
  select(8);
  tap("hitstobj6");
  wait(100);
  back();
  EXPECT_EQ(view(), "zoom19");
  // The door wall shows the door in state 4 at once, although the close-up's door was still
  // stepping.
  EXPECT_EQ(at("fdoor")->currentState(), 4);
  EXPECT_FALSE(at("back_btn")->visible);
  EXPECT_FALSE(at("zss5")->visible);
  EXPECT_FALSE(shell().options()->visible);
  EXPECT_FALSE(at("storagedevice")->visible);
  EXPECT_EQ(shell().tId(3), 0);
  // A copy taken before the wait; another entry of zoom19 would push one more label and make the
  // two differ.
  auto stack = scene()->backarray;
  wait(400);
  // The close-up's pending step went with it: no second entry of zoom19.
  EXPECT_EQ(scene()->backarray, stack);
  EXPECT_EQ(shell().currentLabel(), "addlevel");
  wait(100);
  EXPECT_EQ(shell().currentLabel(), "escapepage");
}

}  // namespace
}  // namespace level3test
