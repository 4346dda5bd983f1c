#include "levels/level4/following_slot_paging.h"

#include "levels/template_b/storage_bar.h"

namespace levels::level4 {

using template_b::StorageBar;

namespace {

constexpr int kFirstOfNext[3] = {6, 11, 16};  // the first slot of page 1, 2, 3
constexpr double kPagedOffAlpha = 0.5;        // most disablings of this paging

// inVar1 .. inVar3: whether slot 6, 11, 16 was taken when the check or a compaction test of
// page 0, 1, 2 last looked at it. The arrows are left to the compaction after every pickup.
class FollowingSlot : public template_b::BarPaging {
 public:
  int arrowFlags() const override { return 3; }

  // One compaction pass's arrow tests: only the page shown, only the next arrow, and on pages 1
  // and 2 only when the slot's flag changes.
  void beforeMove(StorageBar& bar) const override {
    if (bar.scount1 > 2) return;
    auto p = static_cast<std::size_t>(bar.scount1);
    bool held = bar.taken(kFirstOfNext[p]);
    if (held && (bar.scount1 == 0 || !bar.inVar[p])) {
      bar.inVar[p] = true;
      bar.setNext(true);
    } else if (!held && bar.inVar[p]) {
      bar.inVar[p] = false;
      bar.setNext(false, kPagedOffAlpha);
    }
  }

  void afterPickup(StorageBar& bar) const override { bar.compact(); }

  void next(StorageBar& bar) const override {
    if (bar.scount1 < StorageBar::kPages - 1) {
      ++bar.scount1;
      checkPageFlags(bar);
    }
    bar.scount2 = StorageBar::kPageSize * bar.scount1;
    if (bar.scount1 == 1 || bar.scount1 == 2) {
      bar.setPrev(true);
      // The step onto page 2 dims a disabled arrow less, as the bar start does.
      bool on = bar.inVar[static_cast<std::size_t>(bar.scount1)];
      bar.setNext(on, bar.scount1 == 1 ? kPagedOffAlpha : StorageBar::kDisabledAlpha);
    }
    bar.layoutPage(bar.scount1);
  }

  void prev(StorageBar& bar) const override {
    int p = bar.scount1;
    if (p == 0) return;  // the blocker covers the arrow on page 0
    checkPageFlags(bar);
    bar.scount2 = StorageBar::kPageSize * (p - 1) + 1;
    bar.scount3 = StorageBar::kPageSize * (p - 1);
    if (p == 1) {
      bar.setPrev(false, kPagedOffAlpha);
      bar.setNext(bar.inVar[0], kPagedOffAlpha);
    } else if (p == 2) {
      bar.setPrev(true);
      bar.setNext(bar.inVar[1], kPagedOffAlpha);
    }
    bar.restoreDown(StorageBar::kSlots, bar.scount2, bar.scount3);
    --bar.scount1;
  }

 private:
  // The check at every arrow press: the flags from slots 6, 11 and 16, the next arrow with them.
  static void checkPageFlags(StorageBar& bar) {
    if (!bar.taken(6) && !bar.inVar[0]) {
      bar.inVar[0] = false;
      bar.setNext(false, kPagedOffAlpha);
    }
    for (std::size_t p = 0; p < 3; ++p)
      if (bar.taken(kFirstOfNext[p])) {
        bar.inVar[p] = true;
        bar.setNext(true);
      }
    // A slot found empty while its flag still says taken: the item there has gone.
    for (std::size_t p = 0; p < 3; ++p)
      if (!bar.taken(kFirstOfNext[p]) && bar.inVar[p]) {
        bar.inVar[p] = false;
        bar.setNext(false, kPagedOffAlpha);
      }
  }
};

}  // namespace

const template_b::BarPaging& followingSlotPaging() {
  static const FollowingSlot rule;
  return rule;
}

}  // namespace levels::level4
