// The 30-slot storage bar on a bar built in code: first free slot, compaction, paging, the
// arrows with their blockers, and counted pieces.
#include "levels/template_b/storage_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime.h"

namespace {

using levels::template_b::StorageBar;

constexpr double kPitch = 94;

// Item 3 stands for four pieces, its count shown in its icon's txt1.
const std::vector<levels::template_b::CountedItem> kCounted = {{.item = 3,
                                                                .flagStem = "g",
                                                                .pieceNumbers = {1, 2, 3, 4},
                                                                .fullSet = 4,
                                                                .fullSetFlag = "gvarr",
                                                                .heldField = "gcout",
                                                                .text = "txt1"}};

// Window place 1 to 5 of a bar position, or 0 outside the window.
int windowPlace(double y) {
  for (int p = 1; p <= 5; ++p)
    if (y == kPitch * (p - 1)) return p;
  return 0;
}

// A bar of ten icons on a scene made in code: slot k at home (0, 94 (k - 1)) for k up to 5,
// the others below the window; unplaced icons above it.
class Bar {
 public:
  Bar() {
    auto device = add(*scene, "storagedevice");
    for (int k = 1; k <= StorageBar::kSlots; ++k) {
      plat::Clip* s = add(*device, "pos" + std::to_string(k));
      s->y = k <= 5 ? kPitch * (k - 1) : 600 + kPitch * (k - 6);
    }
    for (int n = 1; n <= kIcons; ++n) add(*device, "stobj" + std::to_string(n))->y = -1000;
    add(*device->child("stobj3"), "txt1");
    for (const char* part : {"next_inv", "prev_inv", "nhit", "phit"}) add(*scene, part);
    bar.start(*scene, kIcons, "test bar", levels::template_b::twoPagePaging(), &kCounted);
  }

  static plat::Clip* add(plat::Clip& parent, const std::string& name) {
    auto c = std::make_shared<plat::Clip>();
    c->setName(name);
    return parent.addChild(c);
  }
  // Items 1 .. n picked in order: item j lands in slot j.
  void hold(int n) {
    for (int j = 1; j <= n; ++j) bar.placeItem(j);
  }
  std::vector<int> items() const {
    std::vector<int> out;
    for (int k = 1; k <= StorageBar::kSlots && bar.objectId[static_cast<std::size_t>(k)]; ++k)
      out.push_back(bar.objectId[static_cast<std::size_t>(k)]);
    return out;
  }
  // Enabled: alpha 1 with the blocker hidden; disabled: alpha 0.58 with the blocker shown.
  bool enabled(const char* arrow, const char* blocker) {
    plat::Clip* a = scene->child(arrow);
    plat::Clip* b = scene->child(blocker);
    bool on = a->alpha == 1;
    EXPECT_TRUE(on ? !b->visible : a->alpha == StorageBar::kDisabledAlpha && b->visible)
        << arrow << " alpha " << a->alpha << " with its blocker "
        << (b->visible ? "shown" : "hidden");
    return on;
  }
  bool nextOn() { return enabled("next_inv", "nhit"); }
  bool prevOn() { return enabled("prev_inv", "phit"); }
  int placeOf(int item) { return windowPlace(bar.icon(item)->y); }
  bool parked(int item) {
    return bar.icon(item)->x == StorageBar::kParkX && bar.icon(item)->y == StorageBar::kParkY;
  }

  static constexpr int kIcons = 10;
  plat::Runtime runtime{plat::Settings{}, true};
  plat::ClipPtr scene = std::make_shared<plat::Clip>();
  StorageBar bar;
};

class BarRig : public ::testing::Test, public Bar {};

TEST_F(BarRig, StartsEmptyWithBothArrowsDisabled) {
  EXPECT_TRUE(items().empty());
  EXPECT_FALSE(nextOn());
  EXPECT_FALSE(prevOn());
  EXPECT_EQ(bar.xpos[6], 0);
  EXPECT_EQ(bar.ypos[6], 600);
}

struct FreeCase {
  std::vector<int> taken;
  int expected;
};

TEST_F(BarRig, FirstFreeSlotIsReservedAndReturned) {
  std::vector<int> all;
  for (int k = 1; k <= 30; ++k) all.push_back(k);
  const FreeCase cases[] = {{{}, 1}, {{1, 2}, 3}, {{1, 2, 4, 5}, 3}, {{2}, 1}, {all, 0}};
  for (const auto& c : cases) {
    bar.free.fill(0);
    for (int k : c.taken) bar.free[static_cast<std::size_t>(k)] = 1;
    int got = bar.reserveFreeSlot();
    EXPECT_EQ(got, c.expected);
    if (got) {
      EXPECT_EQ(bar.free[static_cast<std::size_t>(got)], 1);
    }
  }
}

TEST_F(BarRig, AFullBarPlacesNothing) {
  bar.free.fill(1);
  bar.placeItem(4);
  EXPECT_EQ(bar.refid[4], 0);
  EXPECT_FALSE(bar.holds(4));
  EXPECT_EQ(bar.icon(4)->y, -1000);
}

TEST_F(BarRig, PlacementBindsTheIconToItsSlot) {
  hold(3);
  EXPECT_EQ(bar.objectId[3], 3);
  EXPECT_EQ(bar.refid[3], 3);
  EXPECT_EQ(bar.id[3], 3);
  EXPECT_EQ(placeOf(3), 3);
  // Placing a held item again would fill a second slot with it.
  bar.placeItem(3);
  EXPECT_EQ(items(), (std::vector<int>{1, 2, 3}));
}

TEST_F(BarRig, TheSixthPickupEnablesTheNextArrowAtOnce) {
  for (int k = 1; k <= 7; ++k) {
    bar.placeItem(k);
    EXPECT_EQ(nextOn(), k >= 6) << "after pickup " << k;
    EXPECT_FALSE(prevOn());
  }
  EXPECT_EQ(placeOf(6), 0);  // slot 6 lies outside the window on page 0
}

struct CompactionCase {
  const char* name;
  int held;
  int page;
  int consumed;
  std::vector<int> after;
  bool next, prev;
};

TEST(StorageBar, ConsumeCompactsTheBarAndSetsTheArrows) {
  const CompactionCase cases[] = {
      {"slot 3 of eight on page 1", 8, 1, 3, {1, 2, 4, 5, 6, 7, 8}, false, true},
      {"slot 3 of seven on page 0", 7, 0, 3, {1, 2, 4, 5, 6, 7}, true, false},
      {"the last of four", 4, 0, 4, {1, 2, 3}, false, false},
      {"the last of seven", 7, 0, 7, {1, 2, 3, 4, 5, 6}, true, false},
      {"the last of six", 6, 0, 6, {1, 2, 3, 4, 5}, false, false},
      {"one of six on page 0", 6, 0, 2, {1, 3, 4, 5, 6}, false, false},
      {"one of six on page 1", 6, 1, 2, {1, 3, 4, 5, 6}, false, true},
      {"the first of two", 2, 0, 1, {2}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bar rig;
    rig.hold(c.held);
    if (c.page == 1) rig.bar.pageNext();
    EXPECT_TRUE(rig.bar.consume(c.consumed));
    EXPECT_EQ(rig.items(), c.after);
    EXPECT_EQ(rig.nextOn(), c.next);
    EXPECT_EQ(rig.prevOn(), c.prev);
    EXPECT_FALSE(rig.bar.icon(c.consumed)->visible);
    for (std::size_t k = 0; k < c.after.size(); ++k) {
      int item = c.after[k];
      EXPECT_EQ(rig.bar.refid[static_cast<std::size_t>(item)], static_cast<int>(k) + 1);
      // Every icon stands where its slot stands.
      plat::Clip* slot = rig.bar.slot(static_cast<int>(k) + 1);
      EXPECT_EQ(rig.bar.icon(item)->y, slot->y) << "item " << item;
    }
    EXPECT_EQ(rig.bar.free[c.after.size() + 1], 0);
  }
}

TEST_F(BarRig, OnPageOneTheMovedIconsShowOrPark) {
  hold(8);
  bar.pageNext();
  bar.consume(3);
  EXPECT_TRUE(parked(6));    // from slot 6 down to slot 5, before the page
  EXPECT_EQ(placeOf(7), 1);  // slot 6 at window place 1
  EXPECT_EQ(placeOf(8), 2);
  EXPECT_TRUE(parked(1));
}

TEST_F(BarRig, AConsumeOfAnItemNotHeldChangesNothing) {
  hold(3);
  EXPECT_FALSE(bar.consume(7));
  EXPECT_EQ(items(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(bar.consume(2));
  EXPECT_FALSE(bar.consume(2));
  EXPECT_EQ(items(), (std::vector<int>{1, 3}));
}

TEST_F(BarRig, PagingMovesTheWindowByFiveSlots) {
  hold(7);
  bar.pageNext();
  EXPECT_EQ(bar.scount1, 1);
  EXPECT_EQ(bar.scount2, 5);
  EXPECT_TRUE(bar.h1);
  EXPECT_FALSE(nextOn());
  EXPECT_TRUE(prevOn());
  for (int item = 1; item <= 5; ++item) EXPECT_TRUE(parked(item)) << item;
  EXPECT_EQ(placeOf(6), 1);
  EXPECT_EQ(placeOf(7), 2);
  // A pickup on page 1 lands in the first free slot and shows there at once.
  bar.placeItem(8);
  EXPECT_EQ(placeOf(8), 3);
  EXPECT_FALSE(nextOn());
  bar.pagePrev();
  EXPECT_EQ(bar.scount1, 0);
  EXPECT_FALSE(bar.h1);
  EXPECT_TRUE(nextOn());
  EXPECT_FALSE(prevOn());
  for (int item = 1; item <= 5; ++item) EXPECT_EQ(placeOf(item), item);
  EXPECT_EQ(placeOf(6), 0);
}

TEST_F(BarRig, APickupBeforeThePageWaitsParked) {
  hold(6);
  bar.pageNext();
  bar.consume(1);
  bar.consume(2);
  bar.placeItem(7);  // slot 5, before page 1
  EXPECT_EQ(bar.refid[7], 5);
  EXPECT_TRUE(parked(7));
  bar.pagePrev();
  EXPECT_EQ(placeOf(7), 5);
}

TEST_F(BarRig, BackToPageZeroWithSlotSixEmptyKeepsNextDisabled) {
  hold(6);
  bar.pageNext();
  bar.consume(4);
  bar.pagePrev();
  EXPECT_FALSE(nextOn());
  EXPECT_FALSE(prevOn());
  // A previous step on page 0 changes nothing.
  bar.pagePrev();
  EXPECT_EQ(bar.scount1, 0);
  EXPECT_EQ(placeOf(1), 1);
}

TEST_F(BarRig, TheTemplateLayoutServesLaterPages) {
  hold(10);
  bar.layoutPage(2);
  for (int item = 1; item <= 10; ++item) EXPECT_TRUE(parked(item)) << item;
  EXPECT_EQ(bar.slot(11)->y, 0);
  EXPECT_EQ(bar.slot(15)->y, kPitch * 4);
}

TEST_F(BarRig, CountedPiecesRaiseTheCountAndPlaceTheItemOnce) {
  bar.placeItem(1);
  for (int piece = 1; piece <= 4; ++piece) {
    EXPECT_EQ(bar.addCountedPiece(1), piece);
    EXPECT_EQ(bar.icon(3)->child("txt1")->text(), std::to_string(piece));
    EXPECT_EQ(bar.fullSet[0], piece == 4);
  }
  EXPECT_EQ(items(), (std::vector<int>{1, 3}));
  EXPECT_EQ(bar.counts[0], 4);
}

}  // namespace
