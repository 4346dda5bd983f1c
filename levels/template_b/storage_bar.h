#pragma once
// The 30-slot storage bar of levels three to six: the clip `storagedevice` with its slots
// "pos1" .. "pos30" and the level's item icons "stobj1" .. "stobjN", paged five slots at a time
// by the arrows `next_inv` and `prev_inv`, each covered by its blocker (`nhit`, `phit`) while
// it is disabled. The held items always fill slots 1 .. m in the order they were picked.
#include <array>
#include <string>
#include <vector>

#include "levels/template_b/bar_paging.h"
#include "platform/clip.h"

namespace levels::template_b {

// A counted item: one bar item standing for a set of pieces (pickups `pieceStem` N), with a
// count text on its icon. Piece N sets the flag `flagStem` N; the `fullSet`-th piece sets
// `fullSetFlag`.
struct CountedItem {
  int item = 0;
  std::string flagStem;           // g: piece 15 sets g15
  std::vector<int> pieceNumbers;  // so the scene declares their flags
  int fullSet = 0;
  std::string fullSetFlag;          // gvarr
  std::string heldField;            // the scene field of the held pieces' count, gcout
  std::string text;                 // the count text inside the item's icon, txt1
  std::string pieceStem = "thing";  // the pieces' names: "thing" N, or "ball" N in level seven
};

class StorageBar {
 public:
  static constexpr int kSlots = 30;
  static constexpr int kPageSize = 5;
  static constexpr double kParkX = 0.45, kParkY = -428.6;  // where slots before the page wait
  static constexpr double kDisabledAlpha = 0.58;
  static constexpr int kPages = kSlots / kPageSize;
  static constexpr int kArrowFlags = 5;

  // The bar start, once per scene: finds the bar and the arrows on the scene, caches the slots'
  // home positions, empties every slot and disables both arrows. `owner` names the level in
  // messages; `paging` and `counted` must outlive the bar.
  void start(plat::Clip& scene, int icons, const std::string& owner,
             const BarPaging& paging = twoPagePaging(),
             const std::vector<CountedItem>* counted = {});
  const BarPaging& paging() const { return *paging_; }
  bool started() const { return started_; }

  // Reserves the first empty slot; 0 when all are taken.
  int reserveFreeSlot();  // `getfreespace`
  // Places item n (icon `stobj` n) into the first free slot; an item already held (a counted
  // item's later pieces) keeps its place.
  void placeItem(int n);  // `addstorage`
  // Binds icon n to the slot in its refid and moves it there.
  void moveIconToSlot(int n);  // `placeobj`
  // Item n leaves the bar: icon hidden, slot emptied, the bar compacted. An item that is not
  // in the bar changes nothing. Returns whether it was held.
  bool consume(int n);
  // Compaction after a consume: 30 passes, each closing the first hole by one place.
  void compact();  // `move_inv`
  // After a pickup has placed its item: the paging rule's turn.
  void afterPickup() { paging_->afterPickup(*this); }
  void pageNext() { paging_->next(*this); }  // `movenext_inv`
  void pagePrev() { paging_->prev(*this); }  // `moveprev_inv`
  // Layout of page q for slots 1 .. last: slots 1 .. 5q parked, slot i above 5q at home
  // position i - 5q, icons following.
  void layoutPage(int q, int last = kSlots);
  // A step back: slots `from` down to `to` to home position i - shift, icons following.
  void restoreDown(int from, int to, int shift);

  // Counted item c (1 to the level's count of them): a piece adds one to its count, its text
  // shows it, the full set sets the full-set mark, and the first piece places the item.
  // Returns the new count.
  int addCountedPiece(int c);
  // One piece of counted item c used: the count goes down (never below 0) and its text shows
  // it; the full-set mark stays, so the rest of the set can still be used. Returns the count.
  int useCountedPiece(int c);
  // Counted item c's count set outright (a set given back), its text with it.
  void setCount(int c, int count);
  const std::vector<CountedItem>& counted() const { return *counted_; }

  bool holds(int n) const;
  int itemCount() const { return static_cast<int>(id.size()) - 1; }
  plat::Clip* slot(int k) const;
  plat::Clip* icon(int n) const;
  plat::Clip* nextArrow() const { return next_.get(); }
  plat::Clip* prevArrow() const { return prev_.get(); }
  void setNext(bool enabled, double disabledAlpha = kDisabledAlpha);
  void setPrev(bool enabled, double disabledAlpha = kDisabledAlpha);
  bool taken(int k) const { return free[static_cast<std::size_t>(k)] == 1; }

  // The slots' fields (index = slot number, entry 0 unused).
  std::array<int, kSlots + 1> free{};      // 1 = taken, 0 = empty
  std::array<int, kSlots + 1> objectId{};  // the item in the slot, 0 = none
  std::array<double, kSlots + 1> xpos{}, ypos{};
  // The icons' fields (index = item number, entry 0 unused).
  std::vector<int> id, refid;
  int scount1 = 0, scount2 = 0, scount3 = 0;
  bool h1 = false;  // true exactly while the page index is not 0
  // Per counted item (index c - 1): its count and whether its full set was reached.
  std::vector<int> counts;
  std::vector<bool> fullSet;
  // The paging rule's arrow flags inVar1 .. (index 0 ..).
  std::array<bool, kArrowFlags> inVar{};

  void moveIconOf(int k);

 private:
  const CountedItem* countedItem(int c) const;
  void showCount(int c);

  bool started_ = false;
  const BarPaging* paging_ = &twoPagePaging();
  const std::vector<CountedItem>* counted_ = &kNoCounted;
  static inline const std::vector<CountedItem> kNoCounted{};
  std::string owner_;
  plat::Handle<plat::Clip> device_, next_, prev_, nhit_, phit_;
  std::array<plat::Handle<plat::Clip>, kSlots + 1> slots_;
  std::vector<plat::Handle<plat::Clip>> icons_;
};

}  // namespace levels::template_b
