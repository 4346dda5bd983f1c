// Three-page paging, the bar of levels seven and eight: at most twelve items, so page 2 is the
// last one reached. inVar1 .. inVar3 say whether slot 6, 11, 16 was taken when the check or a
// compaction test of page 0, 1, 2 last looked; inVar4 and inVar5 are never set.
#include "levels/template_b/bar_paging.h"
#include "levels/template_b/storage_bar.h"

namespace levels::template_b {

namespace {

constexpr int kFirstOfNext[3] = {6, 11, 16};  // the first slot of page 1, 2, 3
constexpr double kPagedOffAlpha = 0.5;
constexpr int kLastPage = 2;
constexpr int kNextLayoutSlots = 17;  // a step on lays out slots 1 to 17
constexpr int kPrevLayoutFrom = 21;   // a step back lays out slots 21 down

class ThreePages : public BarPaging {
 public:
  int arrowFlags() const override { return 5; }

  // A compaction pass's tests, before its move. On page 0 the test that sets the flag reads
  // slot 5 and the one that clears it slot 6: a fifth item leaves the arrow disabled at 0.5.
  void beforeMove(StorageBar& bar) const override {
    const int sets[3] = {5, 11, 16};
    for (int p = 0; p < 3; ++p)
      if (bar.scount1 == p && bar.taken(sets[p]) && !flag(bar, p)) {
        flag(bar, p) = true;
        bar.setNext(true);
      }
    for (int p = 0; p < 3; ++p)
      if (bar.scount1 == p && !bar.taken(kFirstOfNext[p]) && flag(bar, p)) {
        flag(bar, p) = false;
        bar.setNext(false, kPagedOffAlpha);
      }
  }

  void afterPickup(StorageBar& bar) const override { bar.compact(); }

  void next(StorageBar& bar) const override {
    checkPageFlags(bar);
    if (bar.scount1 < StorageBar::kPages - 1) ++bar.scount1;
    if (bar.scount1 == 1) {
      bar.scount2 = StorageBar::kPageSize;
      bar.setPrev(true);
      bar.setNext(bar.inVar[1], kPagedOffAlpha);
    } else if (bar.scount1 == kLastPage) {
      bar.scount2 = 2 * StorageBar::kPageSize;
      bar.setPrev(true);
      // The flag of a fourth page (inVar4) is never set: page 2 is the last.
      bar.setNext(bar.inVar[3]);
    }
    bar.layoutPage(bar.scount1, kNextLayoutSlots);
  }

  void prev(StorageBar& bar) const override {
    int p = bar.scount1;
    checkPageFlags(bar);
    if (p == 1) {
      bar.scount2 = 1;
      bar.scount3 = 0;
      bar.setPrev(false, kPagedOffAlpha);
      bar.setNext(bar.inVar[0], kPagedOffAlpha);
    } else if (p == kLastPage) {
      bar.scount2 = StorageBar::kPageSize + 1;
      bar.scount3 = StorageBar::kPageSize;
      bar.setPrev(true);
      bar.setNext(bar.inVar[1], kPagedOffAlpha);
    }
    bar.restoreDown(kPrevLayoutFrom, bar.scount2, bar.scount3);
    if (bar.scount1 > 0) --bar.scount1;
  }

 private:
  static bool& flag(StorageBar& bar, int p) { return bar.inVar[static_cast<std::size_t>(p)]; }

  // Level four's check, with its second step reading slot 5: the flags come out as whether
  // slots 6, 11 and 16 are taken.
  static void checkPageFlags(StorageBar& bar) {
    if (!bar.taken(6) && !flag(bar, 0)) {
      flag(bar, 0) = false;
      bar.setNext(false, kPagedOffAlpha);
    }
    const int sets[3] = {5, 11, 16};
    for (int p = 0; p < 3; ++p)
      if (bar.taken(sets[p])) {
        flag(bar, p) = true;
        bar.setNext(true);
      }
    for (int p = 0; p < 3; ++p)
      if (!bar.taken(kFirstOfNext[p]) && flag(bar, p)) {
        flag(bar, p) = false;
        bar.setNext(false, kPagedOffAlpha);
      }
  }
};

}  // namespace

const BarPaging& threePagePaging() {
  static const ThreePages rule;
  return rule;
}

}  // namespace levels::template_b
