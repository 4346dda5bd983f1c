/*
 * Keeps the held items in numbered slots and moves their icons to match. Slot k records its item
 * in objectId[k], and item n records its slot in refid[n]; the two must change together. A pickup
 * takes the lowest empty slot, and a consume empties one and closes the gap, so items stay packed
 * from slot 1. Paging moves the slot clips, and the icons follow them. start has to run first,
 * because it sizes the item arrays and records each slot's home position.
 */
#include "levels/common/template_b/storage_bar.h"

#include "platform/runtime.h"

namespace levels::template_b {

namespace {

void place(plat::Clip* c, double x, double y) {
  if (!c) return;
  c->x = x;
  c->y = y;
}

}  // namespace

plat::Clip* StorageBar::slot(int k) const {
  return k >= 1 && k <= kSlots ? slots_[static_cast<std::size_t>(k)].get() : nullptr;
}

plat::Clip* StorageBar::icon(int n) const {
  return n >= 1 && n < static_cast<int>(icons_.size()) ? icons_[static_cast<std::size_t>(n)].get()
                                                       : nullptr;
}

void StorageBar::start(plat::Clip& scene, int icons, const std::string& owner, BarPaging paging) {
  owner_ = owner;
  paging_ = paging;
  // A missing part is reported but does not stop the start; its handle stays empty and later code
  // skips it.
  auto need = [&](plat::Clip* parent, const std::string& name) -> plat::Clip* {
    plat::Clip* c = parent ? parent->child(name) : nullptr;
    if (!c) plat::rt().error(owner_ + ": the storage bar has no '" + name + "'");
    return c;
  };
  device_ = need(&scene, "storagedevice");
  next_ = need(&scene, "next_inv");
  prev_ = need(&scene, "prev_inv");
  nhit_ = need(&scene, "nhit");
  phit_ = need(&scene, "phit");
  plat::Clip* device = device_.get();
  for (int k = 1; k <= kSlots; ++k) {
    plat::Clip* s = need(device, "pos" + std::to_string(k));
    auto i = static_cast<std::size_t>(k);
    slots_[i] = s;
    // The home position is read before any paging moves the slot; every later layout is computed
    // from it.
    xpos[i] = s ? s->x : 0;
    ypos[i] = s ? s->y : 0;
    free[i] = 0;
    objectId[i] = 0;
    if (s) {
      s->expose("free", &free[i]);
      s->expose("objectId", &objectId[i]);
    }
  }
  // Entry 0 is unused, so item n sits at index n. The arrays get their full size before the
  // addresses of their elements are exposed; resizing them later would leave those addresses
  // dangling.
  id.assign(static_cast<std::size_t>(icons) + 1, 0);
  refid.assign(static_cast<std::size_t>(icons) + 1, 0);
  icons_.assign(static_cast<std::size_t>(icons) + 1, {});
  for (int n = 1; n <= icons; ++n) {
    plat::Clip* c = need(device, "stobj" + std::to_string(n));
    auto i = static_cast<std::size_t>(n);
    icons_[i] = c;
    if (c) {
      c->expose("id", &id[i]);
      c->expose("refid", &refid[i]);
    }
  }
  setNext(false);
  setPrev(false);
  started_ = true;
}

void StorageBar::setNext(bool enabled, double disabledAlpha) {
  if (plat::Clip* a = next_.get()) a->alpha = enabled ? 1 : disabledAlpha;
  // The blocker shows exactly while the arrow is disabled.
  if (plat::Clip* b = nhit_.get()) b->visible = !enabled;
}

void StorageBar::setPrev(bool enabled, double disabledAlpha) {
  if (plat::Clip* a = prev_.get()) a->alpha = enabled ? 1 : disabledAlpha;
  if (plat::Clip* b = phit_.get()) b->visible = !enabled;
}

// On page 0 the sixth item enables the next arrow the moment it lands; on page 1 this does
// nothing.
void StorageBar::enableNextIfSixthHeld() {
  if (free[6] == 1 && !h1) setNext(true);
}

int StorageBar::getfreespace() {
  int found = 0;
  for (int k = 1; k <= kSlots; ++k) {
    // Here 0 means empty and 1 means occupied. The slot is claimed at once, and a full bar returns
    // 0.
    if (free[static_cast<std::size_t>(k)] == 0) {
      free[static_cast<std::size_t>(k)] = 1;
      found = k;
      break;
    }
  }
  // Following-slot paging leaves the arrows to the compaction after the pickup.
  if (paging_ == BarPaging::TwoPages) enableNextIfSixthHeld();
  return found;
}

void StorageBar::addstorage(int n) {
  // A held item is never placed a second time: one item, one slot.
  if (n < 1 || n > itemCount() || holds(n)) return;
  // addCountedPiece raises the count before it calls this, so the first piece arrives with a count
  // of 1 and places the icon; later pieces only change the number shown.
  for (int f = 1; f <= kFamilies; ++f)
    if (n == countedItem(f) && counts[static_cast<std::size_t>(f - 1)] > 1) return;
  int k = getfreespace();
  if (k == 0) return;
  refid[static_cast<std::size_t>(n)] = k;
  id[static_cast<std::size_t>(n)] = n;
  placeobj(n);
}

void StorageBar::placeobj(int n) {
  auto i = static_cast<std::size_t>(n);
  int k = refid[i];
  if (k < 1 || k > kSlots) return;
  objectId[static_cast<std::size_t>(k)] = id[i];
  plat::Clip* s = slot(k);
  if (s) place(icon(n), s->x, s->y);
}

bool StorageBar::holds(int n) const {
  if (n < 1 || n > itemCount()) return false;
  // refid keeps its old value after a consume, so the slot must name the item in return. If item 4
  // leaves slot 2 and item 7 moves in, refid[4] is still 2 but objectId[2] is 7, and item 4 is not
  // held.
  int k = refid[static_cast<std::size_t>(n)];
  return k >= 1 && k <= kSlots && free[static_cast<std::size_t>(k)] == 1 &&
         objectId[static_cast<std::size_t>(k)] == n;
}

bool StorageBar::consume(int n) {
  if (!holds(n)) return false;
  if (plat::Clip* c = icon(n)) c->visible = false;
  auto k = static_cast<std::size_t>(refid[static_cast<std::size_t>(n)]);
  // The slot is emptied before the compaction, which looks for the first empty slot.
  free[k] = 0;
  objectId[k] = 0;
  move_inv();
  return true;
}

void StorageBar::moveIconOf(int k) {
  int item = objectId[static_cast<std::size_t>(k)];
  plat::Clip* s = slot(k);
  if (item != 0 && s) place(icon(item), s->x, s->y);
}

// Each pass moves one item down into the first gap. With slots 1 to 4 held and slot 2 emptied, the
// first pass moves slot 3 to 2, the second moves 4 to 3, and the remaining passes find nothing
// above the gap to move.
void StorageBar::move_inv() {
  for (int pass = 0; pass < kSlots; ++pass) {
    int s = 0;
    for (int k = 1; k <= kSlots; ++k)
      if (free[static_cast<std::size_t>(k)] == 0) {
        s = k;
        break;
      }
    // Either the bar is full or the only gap is the last slot, which has no slot above it to read.
    if (s == 0 || s == kSlots) continue;
    if (paging_ == BarPaging::FollowingSlot)
      pageTests();
    else if (free[6] == 0)
      setNext(false);
    auto here = static_cast<std::size_t>(s), above = static_cast<std::size_t>(s + 1);
    int k = objectId[above];
    if (free[above] == 1 && k != 0) {
      free[here] = 1;
      objectId[here] = k;
      refid[static_cast<std::size_t>(k)] = s;
      moveIconOf(s);
      free[above] = 0;
      objectId[above] = 0;
      // When slot 7 moves into an emptied slot 6 on page 0, this turns the next arrow back on
      // after the test above switched it off.
      if (paging_ == BarPaging::TwoPages) enableNextIfSixthHeld();
    }
  }
}

void StorageBar::layoutPage(int q) {
  int parked = kPageSize * q;
  for (int i = 1; i <= kSlots; ++i) {
    // For slots before the page this index wraps round, but it is used only in the other branch.
    // With five slots parked, slot 6 takes the home of slot 1.
    auto at = static_cast<std::size_t>(i - parked);
    if (i <= parked)
      place(slot(i), kParkX, kParkY);
    else
      place(slot(i), xpos[at], ypos[at]);
    moveIconOf(i);
  }
}

void StorageBar::afterPickup() {
  if (paging_ == BarPaging::FollowingSlot) move_inv();
}

void StorageBar::movenext_inv() {
  if (paging_ == BarPaging::FollowingSlot) return nextByFollowingSlot();
  // The blocker keeps this arrow out of reach except on page 0.
  if (scount1 != 0) return;
  scount1 = 1;
  scount2 = kPageSize;
  // While this is set, neither a pickup nor a compaction can enable the next arrow on page 1.
  h1 = true;
  setPrev(true);
  setNext(false);
  layoutPage(1);
}

void StorageBar::moveprev_inv() {
  if (paging_ == BarPaging::FollowingSlot) return prevByFollowingSlot();
  if (scount1 == 0) return;
  scount2 = 1;
  scount3 = 0;
  h1 = false;
  setPrev(false);
  setNext(true);
  // Items may have been consumed on page 1, so the sixth slot is tested again.
  if (free[6] == 0) setNext(false);
  // With scount2 at 1 and scount3 at 0, every slot returns to its own home.
  for (int i = kSlots; i >= scount2; --i) {
    auto home = static_cast<std::size_t>(i - scount3);
    place(slot(i), xpos[home], ypos[home]);
    moveIconOf(i);
  }
  scount1 = 0;
}

int StorageBar::addCountedPiece(int f) {
  if (f < 1 || f > kFamilies) return 0;
  auto i = static_cast<std::size_t>(f - 1);
  int count = ++counts[i];
  int item = countedItem(f);
  if (plat::Clip* c = icon(item))
    if (plat::Clip* text = c->child("txt" + std::to_string(f)))
      text->setText(std::to_string(count));
  // Using pieces later lowers the count but does not clear this mark.
  if (count == kFullSet) fullSet[i] = true;
  addstorage(item);
  return count;
}

int StorageBar::useCountedPiece(int f) {
  if (f < 1 || f > kFamilies) return 0;
  auto i = static_cast<std::size_t>(f - 1);
  // The count stops at 0, and the item keeps its slot even then; leaving the bar takes a separate
  // consume.
  if (counts[i] > 0) --counts[i];
  if (plat::Clip* c = icon(countedItem(f)))
    if (plat::Clip* text = c->child("txt" + std::to_string(f)))
      text->setText(std::to_string(counts[i]));
  return counts[i];
}

}  // namespace levels::template_b
