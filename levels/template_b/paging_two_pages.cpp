// Two-page paging, the bar of levels that hold at most ten items.
#include "levels/template_b/bar_paging.h"
#include "levels/template_b/storage_bar.h"

namespace levels::template_b {

namespace {

class TwoPages : public BarPaging {
 public:
  void reserved(StorageBar& bar) const override { enableNextIfSixthHeld(bar); }
  void beforeMove(StorageBar& bar) const override {
    if (!bar.taken(6)) bar.setNext(false);
  }
  void afterMove(StorageBar& bar) const override { enableNextIfSixthHeld(bar); }

  void next(StorageBar& bar) const override {
    // The blocker keeps this arrow out of reach except on page 0.
    if (bar.scount1 != 0) return;
    bar.scount1 = 1;
    bar.scount2 = StorageBar::kPageSize;
    bar.h1 = true;
    bar.setPrev(true);
    bar.setNext(false);
    bar.layoutPage(1);
  }

  void prev(StorageBar& bar) const override {
    if (bar.scount1 == 0) return;
    bar.scount2 = 1;
    bar.scount3 = 0;
    bar.h1 = false;
    bar.setPrev(false);
    bar.setNext(true);
    if (!bar.taken(6)) bar.setNext(false);
    bar.restoreDown(StorageBar::kSlots, bar.scount2, bar.scount3);
    bar.scount1 = 0;
  }

 private:
  // On page 0 the sixth item enables the next arrow the moment it lands; on page 1 this does
  // nothing.
  static void enableNextIfSixthHeld(StorageBar& bar) {
    if (bar.taken(6) && !bar.h1) bar.setNext(true);
  }
};

}  // namespace

const BarPaging& twoPagePaging() {
  static const TwoPages rule;
  return rule;
}

}  // namespace levels::template_b
