// The 20-slot bar of the first template on its own: a host clip with the bar and its arrows,
// no scene around it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/game/game_setup.h"
#include "levels/template_a/bar_clips.h"
#include "levels/template_a/inventory_bar.h"
#include "platform/runtime.h"

namespace {

namespace ta = levels::template_a;

// Where the icons start, and where the tests expect the slots before the shown page. An icon 80
// high centred at y -428.6 ends near -389, well above the mask's top edge at 0.
constexpr double kParkX = 0.45, kParkY = -428.6;

// A bar of 20 slots and 37 icons in a mask showing five slots, laid out as level one's is.
plat::ClipClass barClass() {
  plat::ClipClass c;
  c.name = "test_inventory";
  c.width = 90, c.height = 490;
  c.mask = plat::Rect{0, 0, 90, 490};
  // Slots stand 100 apart from y 45, so slot 5 is at 445 inside the 490-high mask and slot 6, at
  // 545, is outside it.
  for (int k = 1; k <= 20; ++k) {
    plat::Placement p;
    p.name = "pos" + std::to_string(k);
    p.className = "a_slot";
    p.x = 45, p.y = 45 + (k - 1) * 100;
    c.children.push_back(p);
  }
  for (int n = 1; n <= 37; ++n) {
    plat::Placement p;
    p.name = "obj" + std::to_string(n);
    p.className = "test_icon";
    p.x = kParkX, p.y = kParkY;
    c.children.push_back(p);
  }
  return c;
}

class InventoryBarA : public ::testing::Test {
 public:
  void SetUp() override { build({}); }

  void build(ta::BarConfig config) {
    bar.reset();
    runtime.reset();
    runtime = game::prepareRuntime({PLONVIK_ASSET_DIR, {}, true});
    plat::Library& lib = runtime->library();
    plat::ClipClass icon;
    icon.name = "test_icon";
    icon.width = icon.height = 80;
    icon.originX = icon.originY = -40;
    lib.addClass(icon);
    lib.registerClass<ta::ItemIcon>("test_icon");
    lib.addClass(barClass());
    host = std::make_shared<plat::Clip>();
    runtime->setRoot(host);
    add("inventory", "test_inventory", 1170, 190);
    add("prev_inv", "a_prev_inv", 1175, 125);
    add("phit", "a_blocker", 1175, 125);
    add("next_inv", "a_next_inv", 1175, 690);
    add("nhit", "a_blocker", 1175, 690);
    add("name_txt", "TextField", 960, 640);
    flags = std::make_unique<levels::kit::FlagStore>();
    flags->addFamily("n", 1, 37);
    flags->addFamily("mi", 1, 37);
    if (config.items == 0) config.items = 37;
    bar = std::make_unique<ta::InventoryBar>(*host, *flags, config);
    bar->showStartArrows();
    bar->cacheSlots();
  }
  void add(const std::string& name, const std::string& cls, double x, double y) {
    plat::ClipPtr c = runtime->library().create(cls);
    ASSERT_NE(c, nullptr) << cls;
    c->setName(name);
    c->x = x, c->y = y;
    host->addChild(c);
  }

  bool pick(int item) {
    auto pickup = std::make_shared<plat::Clip>();
    pickup->setName("object" + std::to_string(item));
    lastPickup = pickup;
    return bar->pickUp(pickup.get());
  }
  void pickAll(const std::vector<int>& items) {
    for (int n : items) ASSERT_TRUE(pick(n)) << n;
  }
  void remove(const std::vector<int>& items) {
    for (int n : items) flags->at("mi", n) = true;
    bar->carryOutRemovals();
  }
  std::vector<int> contents() const {
    std::vector<int> out;
    for (int k = 1; k <= 20; ++k)
      if (bar->slot(k)->free == 1) out.push_back(bar->slot(k)->objectId);
    return out;
  }
  // Every item in the bar stands with its slot, and the slots hold no gap.
  void expectConsistent() {
    bool gap = false;
    for (int k = 1; k <= 20; ++k) {
      ta::BarSlot* s = bar->slot(k);
      if (s->free == 0) {
        gap = true;
        EXPECT_EQ(s->objectId, 0) << "slot " << k;
        continue;
      }
      EXPECT_FALSE(gap) << "slot " << k << " after an empty one";
      ta::ItemIcon* icon = bar->icon(s->objectId);
      EXPECT_EQ(icon->refid, k);
      EXPECT_EQ(icon->id, s->objectId);
      EXPECT_DOUBLE_EQ(icon->x, s->x);
      EXPECT_DOUBLE_EQ(icon->y, s->y);
      EXPECT_TRUE(icon->visible);
    }
  }
  plat::Clip* clip(const std::string& name) { return host->child(name); }

  std::unique_ptr<plat::Runtime> runtime;
  plat::ClipPtr host;
  std::unique_ptr<levels::kit::FlagStore> flags;
  std::unique_ptr<ta::InventoryBar> bar;
  plat::ClipPtr lastPickup;
};

// Both ends are included, and a start above the end gives an empty list: range(1, 0) serves the
// arrow cases that begin with no items.
std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int n = from; n <= to; ++n) v.push_back(n);
  return v;
}

TEST_F(InventoryBarA, PickupsTakeTheFirstFreeSlotInTurn) {
  pickAll({7, 3, 12});
  EXPECT_EQ(contents(), (std::vector<int>{7, 3, 12}));
  EXPECT_EQ(bar->space, 3);
  EXPECT_TRUE(flags->at("n", 12));
  EXPECT_FALSE(lastPickup->visible);
  EXPECT_EQ(bar->icon(3)->pressed, 0);
  expectConsistent();
  // An item already in the bar is never given a second slot.
  EXPECT_FALSE(pick(7));
  EXPECT_EQ(contents(), (std::vector<int>{7, 3, 12}));
}

// One row of the removal table: picked fills the slots from 1 in the order given, removed names
// items rather than slots, and left is the expected content in slot order.
struct RemovalCase {
  const char* what;
  std::vector<int> picked, removed, left;
};

TEST_F(InventoryBarA, RemovalEmptiesTheSlotAndShiftsTheLaterItemsDown) {
  const RemovalCase cases[] = {
      {"slot 3 of 8", range(1, 8), {3}, {1, 2, 4, 5, 6, 7, 8}},
      {"the first", range(1, 8), {1}, range(2, 8)},
      {"the last", range(1, 8), {8}, range(1, 7)},
      {"several in one call", range(1, 8), {2, 5, 7}, {1, 3, 4, 6, 8}},
      {"from a full bar",
       range(1, 20),
       {10, 20},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {"all of them", {4, 9}, {4, 9}, {}},
      {"an item never picked", {1, 2, 3}, {21}, {1, 2, 3}},
  };
  for (const RemovalCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new bar for each row, so no slot, icon or flag carries over from the row before.
    build({});
    pickAll(c.picked);
    remove(c.removed);
    EXPECT_EQ(contents(), c.left);
    expectConsistent();
    for (int n : c.removed) {
      EXPECT_FALSE(flags->at("mi", n)) << "the request for " << n << " stays";
      // Item 21 in the last row was never picked, so only its request is checked and not its icon.
      if (std::count(c.picked.begin(), c.picked.end(), n)) {
        EXPECT_FALSE(bar->icon(n)->visible);
      }
    }
  }
}

// A request for an item whose icon no longer stands in its slot (taken out before) must not
// empty the slot that now holds another item.
TEST_F(InventoryBarA, RemovalOfAnItemNoLongerInItsSlotChangesNothing) {
  pickAll({1, 2, 3});
  remove({1});
  ASSERT_EQ(contents(), (std::vector<int>{2, 3}));
  ASSERT_EQ(bar->icon(1)->refid, 1);  // still names the slot that item 2 holds now
  remove({1});
  EXPECT_EQ(contents(), (std::vector<int>{2, 3}));
  // A request that changes nothing must still be used up, or the next moveinventory() would meet
  // it again.
  EXPECT_FALSE(flags->at("mi", 1));
  EXPECT_TRUE(bar->icon(2)->visible);
  expectConsistent();
}

// One row of the arrow table: picks items 1 to picks, runs the steps in order, then compares the
// page, counted from 0, and the state of both arrows and their blockers.
struct ArrowCase {
  const char* what;
  int picks;
  std::vector<std::string> steps;  // "next", "prev", "pick N", "drop N"
  int page;
  double prevAlpha;
  bool phit;
  double nextAlpha;
  bool nhit;
};

TEST_F(InventoryBarA, ArrowsFollowThePageAndTheSlotsBeyondIt) {
  const ArrowCase cases[] = {
      {.what = "first start",
       .picks = 0,
       .steps = {},
       .page = 0,
       .prevAlpha = 0.58,
       .phit = true,
       .nextAlpha = 0.58,
       .nhit = true},
      {.what = "five items",
       .picks = 5,
       .steps = {},
       .page = 0,
       .prevAlpha = 0.58,
       .phit = true,
       .nextAlpha = 0.58,
       .nhit = true},
      {.what = "the sixth item",
       .picks = 6,
       .steps = {},
       .page = 0,
       .prevAlpha = 0.58,
       .phit = true,
       .nextAlpha = 1,
       .nhit = false},
      {.what = "six items, one removed",
       .picks = 6,
       .steps = {"drop 3"},
       .page = 0,
       .prevAlpha = 0.58,
       .phit = true,
       .nextAlpha = 0.5,
       .nhit = true},
      {.what = "six items, the first removed",
       .picks = 6,
       .steps = {"drop 1"},
       .page = 0,
       .prevAlpha = 0.58,
       .phit = true,
       .nextAlpha = 0.5,
       .nhit = true},
      {.what = "six items, the sixth removed",
       .picks = 6,
       .steps = {"drop 6"},
       .page = 0,
       .prevAlpha = 0.58,
       .phit = true,
       .nextAlpha = 0.5,
       .nhit = true},
      {.what = "to page 1, slot 11 empty",
       .picks = 6,
       .steps = {"next"},
       .page = 1,
       .prevAlpha = 1,
       .phit = false,
       .nextAlpha = 0.5,
       .nhit = true},
      {.what = "to page 1, its last slot taken, slot 11 empty",
       .picks = 10,
       .steps = {"next"},
       .page = 1,
       .prevAlpha = 1,
       .phit = false,
       .nextAlpha = 0.5,
       .nhit = true},
      {.what = "to page 1, slot 11 taken",
       .picks = 11,
       .steps = {"next"},
       .page = 1,
       .prevAlpha = 1,
       .phit = false,
       .nextAlpha = 1,
       .nhit = false},
      {.what = "to page 2, slot 16 empty",
       .picks = 11,
       .steps = {"next", "next"},
       .page = 2,
       .prevAlpha = 1,
       .phit = false,
       .nextAlpha = 0.58,
       .nhit = true},
      {.what = "to page 2, its last slot taken, slot 16 empty",
       .picks = 15,
       .steps = {"next", "next"},
       .page = 2,
       .prevAlpha = 1,
       .phit = false,
       .nextAlpha = 0.58,
       .nhit = true},
      {.what = "slot 16 filled on page 2",
       .picks = 11,
       .steps = {"next", "next", "pick 16", "pick 17", "pick 18", "pick 19", "pick 20"},
       .page = 2,
       .prevAlpha = 1,
       .phit = false,
       .nextAlpha = 1,
       .nhit = false},
      {.what = "to page 3",
       .picks = 16,
       .steps = {"next", "next", "next"},
       .page = 3,
       .prevAlpha = 1,
       .phit = false,
       .nextAlpha = 1,
       .nhit = false},
      {.what = "next again on page 3",
       .picks = 16,
       .steps = {"next", "next", "next", "next"},
       .page = 3,
       .prevAlpha = 1,
       .phit = false,
       .nextAlpha = 1,
       .nhit = false},
      {.what = "back to page 2",
       .picks = 16,
       .steps = {"next", "next", "next", "prev"},
       .page = 2,
       .prevAlpha = 1,
       .phit = false,
       .nextAlpha = 1,
       .nhit = false},
      {.what = "back to page 1",
       .picks = 11,
       .steps = {"next", "next", "prev"},
       .page = 1,
       .prevAlpha = 1,
       .phit = false,
       .nextAlpha = 1,
       .nhit = false},
      {.what = "back to page 0",
       .picks = 6,
       .steps = {"next", "prev"},
       .page = 0,
       .prevAlpha = 0.5,
       .phit = true,
       .nextAlpha = 1,
       .nhit = false},
      {.what = "back to page 0, slot 6 emptied",
       .picks = 6,
       .steps = {"next", "drop 1", "prev"},
       .page = 0,
       .prevAlpha = 0.5,
       .phit = true,
       .nextAlpha = 0.5,
       .nhit = true},
      {.what = "slot 11 emptied on page 1",
       .picks = 11,
       .steps = {"next", "drop 2"},
       .page = 1,
       .prevAlpha = 1,
       .phit = false,
       .nextAlpha = 0.5,
       .nhit = true},
  };
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(c.what);
    build({});
    pickAll(range(1, c.picks));
    for (const std::string& s : c.steps) {
      if (s == "next") bar->nextPage();
      if (s == "prev") bar->previousPage();
      if (s.rfind("pick ", 0) == 0) {
        ASSERT_TRUE(pick(std::stoi(s.substr(5))));
      }
      if (s.rfind("drop ", 0) == 0) remove({std::stoi(s.substr(5))});
    }
    EXPECT_EQ(bar->scount1, c.page);
    EXPECT_NEAR(clip("prev_inv")->alpha, c.prevAlpha, 1e-9);
    EXPECT_EQ(clip("phit")->visible, c.phit);
    EXPECT_NEAR(clip("next_inv")->alpha, c.nextAlpha, 1e-9);
    EXPECT_EQ(clip("nhit")->visible, c.nhit);
    expectConsistent();
  }
}

TEST_F(InventoryBarA, APageShowsItsFiveSlotsOnTheFirstFiveHomes) {
  pickAll(range(1, 8));
  bar->nextPage();
  EXPECT_EQ(bar->scount2, 5);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_DOUBLE_EQ(bar->slot(k)->x, kParkX);
    EXPECT_DOUBLE_EQ(bar->slot(k)->y, kParkY);
    EXPECT_DOUBLE_EQ(bar->icon(k)->y, kParkY);
  }
  // On page 1, slot k stands on home k - 5. ypos is indexed by slot number from 1.
  EXPECT_DOUBLE_EQ(bar->slot(6)->y, bar->ypos[1]);
  EXPECT_DOUBLE_EQ(bar->slot(8)->y, bar->ypos[3]);
  // An item of slots 1 to 5 leaves: slot 6's item goes to the parking point, slot 7's onto
  // the first home.
  remove({2});
  EXPECT_EQ(bar->slotOf(6), 5);
  EXPECT_DOUBLE_EQ(bar->icon(6)->y, kParkY);
  EXPECT_EQ(bar->slotOf(7), 6);
  EXPECT_DOUBLE_EQ(bar->icon(7)->y, bar->ypos[1]);
  // A pickup still takes the first empty slot, wherever the page stands.
  ASSERT_TRUE(pick(30));
  // Eight items less one leave slots 1 to 7 taken, so item 30 lands in slot 8.
  EXPECT_EQ(bar->slotOf(30), 8);
  bar->previousPage();
  EXPECT_EQ(bar->scount3, 0);
  // Back on page 0 every slot returns to its own home, including slots 6 to 20 below the mask.
  for (int k = 1; k <= 20; ++k) EXPECT_DOUBLE_EQ(bar->slot(k)->y, bar->ypos[k]);
  expectConsistent();
}

TEST_F(InventoryBarA, APickupBeforeTheShownPageWaitsAtTheParkingPoint) {
  pickAll(range(1, 6));
  bar->nextPage();
  remove({1, 2});
  ASSERT_TRUE(pick(9));
  // Removing items 1 and 2 leaves items 3 to 6 in slots 1 to 4. Item 9 therefore takes slot 5,
  // just before the shown slots 6 to 10, and its icon reaches a home only when the page goes back.
  EXPECT_EQ(bar->slotOf(9), 5);
  EXPECT_DOUBLE_EQ(bar->icon(9)->y, kParkY);
  bar->previousPage();
  EXPECT_DOUBLE_EQ(bar->icon(9)->y, bar->ypos[5]);
}

// All 20 slots taken: the pickup stays where it lies with its flag clear, and can be taken
// once a slot is free again. No item is lost.
TEST_F(InventoryBarA, AFullBarLeavesThePickupForLater) {
  pickAll(range(1, 20));
  std::vector<int> full = contents();
  EXPECT_FALSE(pick(21));
  EXPECT_TRUE(lastPickup->visible);
  EXPECT_FALSE(flags->at("n", 21));
  EXPECT_EQ(contents(), full);
  // With no gap to close, compacting a full bar must leave the order alone.
  bar->compact();
  EXPECT_EQ(contents(), full);
  plat::ClipPtr waiting = lastPickup;
  remove({5});
  EXPECT_TRUE(bar->pickUp(waiting.get()));
  EXPECT_FALSE(waiting->visible);
  // Removing item 5 moves the items of slots 6 to 20 down by one, which frees slot 20 for the
  // waiting pickup.
  EXPECT_EQ(bar->slotOf(21), 20);
  expectConsistent();
}

TEST_F(InventoryBarA, HoverGrowsTheIconAndHoverOutShrinksIt) {
  // The icon has to be in a slot first: item 4 takes slot 1 and so stands inside the mask, where
  // the pointer can reach it.
  pickAll({4});
  bar->wireIcons([](int) {});
  plat::Clip* icon = bar->icon(4);
  plat::Point p = icon->boundsIn(nullptr).centre();
  runtime->input().pointerMove(p);
  EXPECT_DOUBLE_EQ(icon->scaleX, 1.1);
  EXPECT_EQ(bar->mc.get(), icon);
  // The point 10, 10 is far from the inventory at 1170, 190, so the pointer leaves the icon. It
  // then rests at 0.8, not at full size.
  runtime->input().pointerMove({10, 10});
  EXPECT_DOUBLE_EQ(icon->scaleY, 0.8);
}

// Level two's bar: the pieces of a counted item share one slot, and the removal of item 3
// takes item 19 with it.
TEST_F(InventoryBarA, CountedPiecesShareTheirItemsSlot) {
  ta::BarConfig two;
  two.items = 37;
  two.neverRemoved = {19};
  two.removesWith = {{3, 19}};
  two.counted = {{.item = 25,
                  .pieceStem = "ball",
                  .flagStem = "bl",
                  .pieceCount = 15,
                  .heldField = "ballcount",
                  .everField = "blcnt",
                  .one = "Ball",
                  .many = "Balls"}};
  build(two);
  pickAll({1});
  const ta::CountedItem& balls = bar->config().counted[0];
  auto ball = [&](int n) {
    auto piece = std::make_shared<plat::Clip>();
    piece->setName("ball" + std::to_string(n));
    EXPECT_TRUE(bar->pickUpPiece(piece.get(), balls));
    EXPECT_FALSE(piece->visible);
    EXPECT_TRUE(flags->at("bl", n));
  };
  ball(4);
  EXPECT_EQ(contents(), (std::vector<int>{1, 25}));
  bar->wireIcons([](int) {});
  plat::Clip* icon = bar->icon(25);
  runtime->input().pointerMove(icon->boundsIn(nullptr).centre());
  EXPECT_EQ(clip("name_txt")->text(), "1Ball");
  runtime->input().pointerMove({10, 10});
  EXPECT_FALSE(clip("name_txt")->visible);
  ball(11);
  ball(2);
  EXPECT_EQ(contents(), (std::vector<int>{1, 25}));
  EXPECT_EQ(bar->held(25), 3);
  runtime->input().pointerMove(icon->boundsIn(nullptr).centre());
  EXPECT_EQ(clip("name_txt")->text(), "3Balls");
  EXPECT_TRUE(clip("name_txt")->visible);

  pickAll({3, 5, 19, 7});
  remove({19});
  EXPECT_EQ(contents(), (std::vector<int>{1, 25, 3, 5, 19, 7}));
  remove({3});
  EXPECT_EQ(contents(), (std::vector<int>{1, 25, 5, 7}));
  expectConsistent();
}

}  // namespace
