// Following-slot paging: six bar pages, the next arrow on pages 0 to 2 gated by the first slot
// of the following page, so that every held item can be paged to.
#include "levels/common/template_b/storage_bar.h"

namespace levels::template_b {

namespace {

constexpr int kFirstOfNext[3] = {6, 11, 16};  // the first slot of page 1, 2, 3

}  // namespace

void StorageBar::checkout() {
  if (!taken(6) && !inVar[0]) {
    inVar[0] = false;
    setNext(false, kPagedOffAlpha);
  }
  for (int p = 0; p < 3; ++p)
    if (taken(kFirstOfNext[p])) {
      inVar[static_cast<std::size_t>(p)] = true;
      setNext(true);
    }
  // A slot found empty while its flag still says taken: the item there has gone.
  for (int p = 0; p < 3; ++p)
    if (!taken(kFirstOfNext[p]) && inVar[static_cast<std::size_t>(p)]) {
      inVar[static_cast<std::size_t>(p)] = false;
      setNext(false, kPagedOffAlpha);
    }
}

// One compaction pass's arrow tests: only the page shown, only the next arrow, and on pages 1
// and 2 only when the slot's flag changes.
void StorageBar::pageTests() {
  if (scount1 > 2) return;
  auto p = static_cast<std::size_t>(scount1);
  bool held = taken(kFirstOfNext[p]);
  if (held && (scount1 == 0 || !inVar[p])) {
    inVar[p] = true;
    setNext(true);
  } else if (!held && inVar[p]) {
    inVar[p] = false;
    setNext(false, kPagedOffAlpha);
  }
}

void StorageBar::nextByFollowingSlot() {
  if (scount1 < kPages - 1) {
    ++scount1;
    checkout();
  }
  scount2 = kPageSize * scount1;
  if (scount1 == 1 || scount1 == 2) {
    setPrev(true);
    // The step onto page 2 dims a disabled arrow less, as the bar start does.
    bool on = inVar[static_cast<std::size_t>(scount1)];
    setNext(on, scount1 == 1 ? kPagedOffAlpha : kDisabledAlpha);
  }
  layoutPage(scount1);
}

void StorageBar::prevByFollowingSlot() {
  int p = scount1;
  if (p == 0) return;  // the blocker covers the arrow on page 0
  checkout();
  scount2 = kPageSize * (p - 1) + 1;
  scount3 = kPageSize * (p - 1);
  if (p == 1) {
    setPrev(false, kPagedOffAlpha);
    setNext(inVar[0], kPagedOffAlpha);
  } else if (p == 2) {
    setPrev(true);
    setNext(inVar[1], kPagedOffAlpha);
  }
  for (int i = kSlots; i >= scount2; --i) {
    auto home = static_cast<std::size_t>(i - scount3);
    plat::Clip* s = slot(i);
    if (s) {
      s->x = xpos[home];
      s->y = ypos[home];
    }
    moveIconOf(i);
  }
  --scount1;
}

}  // namespace levels::template_b
