#pragma once
// The 30-slot storage bar of levels three to six: the clip `storagedevice` with its slots
// "pos1" .. "pos30" and the level's item icons "stobj1" .. "stobjN", paged five slots at a time
// by the arrows `next_inv` and `prev_inv`, each covered by its blocker (`nhit`, `phit`) while
// it is disabled. The held items always fill slots 1 .. m in the order they were picked.
#include <array>
#include <string>
#include <vector>

#include "platform/clip.h"

namespace levels::template_b {

// How a level pages its bar. Two pages: the next arrow leads from page 0 to page 1 while slot 6
// holds an item. Following slot: six pages, the next arrow on pages 0 to 2 enabled while the
// first slot of the following page holds an item, checked at every arrow press and after every
// compaction, and every pickup ends with a compaction.
enum class BarPaging { TwoPages, FollowingSlot };

class StorageBar {
 public:
  static constexpr int kSlots = 30;
  static constexpr int kPageSize = 5;
  static constexpr double kParkX = 0.45, kParkY = -428.6;  // where slots before the page wait
  static constexpr double kDisabledAlpha = 0.58;
  static constexpr double kPagedOffAlpha = 0.5;  // following-slot paging, most disablings
  static constexpr int kPages = kSlots / kPageSize;
  // Counted items: families 1 to 3 stand for items 3, 4 and 5.
  static constexpr int kFamilies = 3;
  static constexpr int kFullSet = 4;

  // The bar start, once per scene: finds the bar and the arrows on the scene, caches the slots'
  // home positions, empties every slot and disables both arrows. `owner` names the level in
  // messages.
  void start(plat::Clip& scene, int icons, const std::string& owner,
             BarPaging paging = BarPaging::TwoPages);
  BarPaging paging() const { return paging_; }
  bool started() const { return started_; }

  // Reserves the first empty slot; 0 when all are taken.
  int getfreespace();
  // Places item n (icon `stobj` n) into the first free slot; an item already held (a counted
  // item's later pieces) keeps its place.
  void addstorage(int n);
  // Binds icon n to the slot in its refid and moves it there.
  void placeobj(int n);
  // Item n leaves the bar: icon hidden, slot emptied, the bar compacted. An item that is not
  // in the bar changes nothing. Returns whether it was held.
  bool consume(int n);
  // Compaction after a consume: 30 passes, each closing the first hole by one place.
  void move_inv();
  // After a pickup has placed its item: following-slot paging compacts, so that its arrow
  // tests see the new item.
  void afterPickup();
  void movenext_inv();
  void moveprev_inv();
  // Following-slot paging: sets inVar1 .. inVar3 from slots 6, 11 and 16 and the next arrow
  // with them.
  void checkout();
  // Layout of page q: slots 1 .. 5q parked, slot i above 5q at home position i - 5q.
  void layoutPage(int q);

  // A counted piece of family f: the count goes up, its text shows it, the fourth piece sets
  // the full-set flag, and the first places the item. Returns the new count.
  int addCountedPiece(int f);
  // One piece of family f used: the count goes down (never below 0) and its text shows it; the
  // full-set flag stays, so the rest of the set can still be used. Returns the new count.
  int useCountedPiece(int f);

  bool holds(int n) const;
  int itemCount() const { return static_cast<int>(id.size()) - 1; }
  plat::Clip* slot(int k) const;
  plat::Clip* icon(int n) const;
  plat::Clip* nextArrow() const { return next_.get(); }
  plat::Clip* prevArrow() const { return prev_.get(); }
  void setNext(bool enabled, double disabledAlpha = kDisabledAlpha);
  void setPrev(bool enabled, double disabledAlpha = kDisabledAlpha);

  // The slots' fields (index = slot number, entry 0 unused).
  std::array<int, kSlots + 1> free{};      // 1 = taken, 0 = empty
  std::array<int, kSlots + 1> objectId{};  // the item in the slot, 0 = none
  std::array<double, kSlots + 1> xpos{}, ypos{};
  // The icons' fields (index = item number, entry 0 unused).
  std::vector<int> id, refid;
  int scount1 = 0, scount2 = 0, scount3 = 0;
  bool h1 = false;                        // true exactly while the page index is not 0
  std::array<int, kFamilies> counts{};    // gcout, tcout, qcout
  std::array<bool, kFamilies> fullSet{};  // gvarr, tvarr, qvarr
  static int countedItem(int f) { return f + 2; }
  // Following-slot paging: whether slot 6, 11, 16 (the first of page 1, 2, 3) was taken when
  // the check or a compaction test of page 0, 1, 2 last looked at it.
  std::array<bool, 3> inVar{};

 private:
  void enableNextIfSixthHeld();
  void moveIconOf(int k);
  void pageTests();
  void nextByFollowingSlot();
  void prevByFollowingSlot();
  bool taken(int k) const { return free[static_cast<std::size_t>(k)] == 1; }

  bool started_ = false;
  BarPaging paging_ = BarPaging::TwoPages;
  std::string owner_;
  plat::Handle<plat::Clip> device_, next_, prev_, nhit_, phit_;
  std::array<plat::Handle<plat::Clip>, kSlots + 1> slots_;
  std::vector<plat::Handle<plat::Clip>> icons_;
};

}  // namespace levels::template_b
