// Level six's counted items: items 3, 4 and 5 each come in four pieces, can be used only as a
// full set, and are then used one piece per selection and tap; the last piece spends the item.
#include <gtest/gtest.h>

#include "level6_game.h"

namespace level6test {
namespace {

class Level6Counted : public Level6Game {
 public:
  void useOn(int item, const std::string& target) {
    select(item);
    tap(target);
  }
};

TEST_F(Level6Counted, ThePiecesCountUpAndTheUsesCountDownToTheLast) {
  wait(100);
  give(1);
  for (int k = 1; k <= 4; ++k) {
    takePiece(1, 14 + k);
    EXPECT_EQ(countText(3), std::to_string(k));
    EXPECT_EQ(flag("gvarr"), k == 4);
  }
  // The icon came with the first piece, after item 1.
  EXPECT_EQ(itemIn(1), 1);
  EXPECT_EQ(itemIn(2), 3);
  give(2);
  go("zoom5");
  int before = ads();
  for (int k = 1; k <= 3; ++k) {
    useOn(3, "hitstobj1");
    EXPECT_EQ(countText(3), std::to_string(4 - k));
    EXPECT_EQ(at("place")->currentState(), k + 1);
    EXPECT_TRUE(flag("use" + std::to_string(k)));
    // Released: every piece needs its own selection.
    EXPECT_EQ(scene()->selectedIcon.get(), nullptr);
    EXPECT_EQ(at("storagedevice.stobj3")->alpha, 1);
    EXPECT_TRUE(bar().holds(3));
    EXPECT_EQ(ads(), before);
  }
  useOn(3, "hitstobj1");
  EXPECT_TRUE(flag("use4"));
  EXPECT_EQ(at("place")->currentState(), 5);
  EXPECT_EQ(ads() - before, 1);
  EXPECT_FALSE(bar().holds(3));
  EXPECT_EQ(itemIn(2), 2);
  EXPECT_EQ(itemIn(3), 0);
  EXPECT_TRUE(at("hitstobj1")->visible);
  go("bg1");
  EXPECT_EQ(at("place")->currentState(), 5);
}

// Before its fourth piece an item is only released on its target; nothing else changes.
TEST_F(Level6Counted, AnIncompleteSetIsReleasedAndKeepsItsCount) {
  struct Case {
    int family, item;
    const char* view;
    std::string target;
  };
  const Case cases[] = {{1, 3, "zoom5", "hitstobj1"},
                        {2, 4, "zoom9", "hitstobj8"},
                        {3, 5, "zoom6", "elec.hitstobj2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    enterLevel();
    wait(100);
    flag("open2") = true;
    const int first[] = {15, 11, 1};
    for (int k = 0; k < 3; ++k) takePiece(c.family, first[c.family - 1] + k);
    go(c.view);
    useOn(c.item, c.target);
    EXPECT_EQ(bar().counts[static_cast<std::size_t>(c.family - 1)], 3);
    EXPECT_EQ(countText(c.item), "3");
    EXPECT_EQ(scene()->selectedIcon.get(), nullptr);
    EXPECT_TRUE(at(c.target)->visible);
    for (const char* f : {"use1", "use5", "use12"}) EXPECT_FALSE(flag(f)) << f;
  }
}

TEST_F(Level6Counted, TheSocketsTakeItem4InAnyOrderAndTheLampsFollow) {
  wait(100);
  takeSet(2);
  go("zoom9");
  const std::pair<int, int> order[] = {{8, 4}, {3, 1}, {7, 3}, {6, 2}};
  for (std::size_t i = 0; i < 4; ++i) {
    auto [socket, lamp] = order[i];
    useOn(4, "hitstobj" + std::to_string(socket));
    EXPECT_FALSE(at("hitstobj" + std::to_string(socket))->visible);
    EXPECT_EQ(at("lam.l" + std::to_string(lamp))->currentState(), 2);
    EXPECT_EQ(bar().holds(4), i < 3);
    if (i < 3) {
      EXPECT_EQ(countText(4), std::to_string(3 - i));
    }
  }
  // A lamp offers its switch only once its socket is filled; lit, it shows 3 on every entry.
  tap("lam.l1.pr4");
  EXPECT_TRUE(flag("open12"));
  EXPECT_EQ(at("lam.l1")->currentState(), 3);
  for (const char* v : {"bg1", "zoom10", "zoom9"}) {
    go(v);
    EXPECT_EQ(at("lam.l1")->currentState(), 3) << v;
    EXPECT_EQ(at("lam.l2")->currentState(), 2) << v;
  }
  EXPECT_FALSE(at("hitstobj3")->visible);
}

TEST_F(Level6Counted, ALampBeforeItsSocketIsFilledOffersNoSwitch) {
  wait(100);
  go("zoom9");
  EXPECT_EQ(at("lam.l2")->currentState(), 1);
  EXPECT_EQ(scene()->find("lam.l2.pr2"), nullptr);
  EXPECT_FALSE(flag("open13"));
}

// The board in the cellar keeps its target after the fourth fuse; a tap there only releases.
TEST_F(Level6Counted, TheFourFusesAndTheBoardsTwoForms) {
  wait(100);
  flag("open2") = true;
  takeSet(3);
  give(7);
  go("zoom6");
  int before = ads();
  for (int k = 1; k <= 4; ++k) {
    useOn(5, "elec.hitstobj2");
    EXPECT_EQ(at("elec.d" + std::to_string(k))->currentState(), 2);
  }
  EXPECT_EQ(ads() - before, 1);
  EXPECT_FALSE(bar().holds(5));
  EXPECT_FALSE(at("elec.hitstobj2")->visible);
  go("zoom6");
  EXPECT_FALSE(at("elec.hitstobj2")->visible);
  go("bg1");
  EXPECT_TRUE(at("elec.hitstobj2")->visible);
  EXPECT_EQ(at("elec.d4")->currentState(), 2);
  useOn(7, "elec.hitstobj2");
  EXPECT_EQ(scene()->selectedIcon.get(), nullptr);
  EXPECT_TRUE(bar().holds(7));
}

}  // namespace
}  // namespace level6test
