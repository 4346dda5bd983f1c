#include "levels/template_b/storage_bar.h"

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

void StorageBar::start(plat::Clip& scene, int icons, const std::string& owner,
                       const BarPaging& paging, const std::vector<CountedItem>* counted) {
  owner_ = owner;
  paging_ = &paging;
  counted_ = counted ? counted : &kNoCounted;
  counts.assign(counted_->size(), 0);
  fullSet.assign(counted_->size(), false);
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
    xpos[i] = s ? s->x.get() : 0.0;
    ypos[i] = s ? s->y.get() : 0.0;
    free[i] = 0;
    objectId[i] = 0;
    if (s) {
      s->expose("free", &free[i]);
      s->expose("objectId", &objectId[i]);
    }
  }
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
  if (plat::Clip* b = nhit_.get()) b->visible = !enabled;
}

void StorageBar::setPrev(bool enabled, double disabledAlpha) {
  if (plat::Clip* a = prev_.get()) a->alpha = enabled ? 1 : disabledAlpha;
  if (plat::Clip* b = phit_.get()) b->visible = !enabled;
}

int StorageBar::reserveFreeSlot() {
  int found = 0;
  for (int k = 1; k <= kSlots; ++k) {
    if (free[static_cast<std::size_t>(k)] == 0) {
      free[static_cast<std::size_t>(k)] = 1;
      found = k;
      break;
    }
  }
  paging_->reserved(*this);
  return found;
}

void StorageBar::placeItem(int n) {
  // A held item is never placed a second time: one item, one slot.
  if (n < 1 || n > itemCount() || holds(n)) return;
  for (std::size_t c = 0; c < counted_->size(); ++c)
    if (n == (*counted_)[c].item && counts[c] > 1) return;
  int k = reserveFreeSlot();
  if (k == 0) return;
  refid[static_cast<std::size_t>(n)] = k;
  id[static_cast<std::size_t>(n)] = n;
  moveIconToSlot(n);
}

void StorageBar::moveIconToSlot(int n) {
  auto i = static_cast<std::size_t>(n);
  int k = refid[i];
  if (k < 1 || k > kSlots) return;
  objectId[static_cast<std::size_t>(k)] = id[i];
  plat::Clip* s = slot(k);
  if (s) place(icon(n), s->x, s->y);
}

bool StorageBar::holds(int n) const {
  if (n < 1 || n > itemCount()) return false;
  int k = refid[static_cast<std::size_t>(n)];
  return k >= 1 && k <= kSlots && free[static_cast<std::size_t>(k)] == 1 &&
         objectId[static_cast<std::size_t>(k)] == n;
}

bool StorageBar::consume(int n) {
  if (!holds(n)) return false;
  if (plat::Clip* c = icon(n)) c->visible = false;
  auto k = static_cast<std::size_t>(refid[static_cast<std::size_t>(n)]);
  free[k] = 0;
  objectId[k] = 0;
  compact();
  return true;
}

void StorageBar::moveIconOf(int k) {
  int item = objectId[static_cast<std::size_t>(k)];
  plat::Clip* s = slot(k);
  if (item != 0 && s) place(icon(item), s->x, s->y);
}

void StorageBar::compact() {
  for (int pass = 0; pass < kSlots; ++pass) {
    int s = 0;
    for (int k = 1; k <= kSlots; ++k)
      if (free[static_cast<std::size_t>(k)] == 0) {
        s = k;
        break;
      }
    if (s == 0 || s == kSlots) continue;
    paging_->beforeMove(*this);
    auto here = static_cast<std::size_t>(s), above = static_cast<std::size_t>(s + 1);
    int k = objectId[above];
    if (free[above] == 1 && k != 0) {
      free[here] = 1;
      objectId[here] = k;
      refid[static_cast<std::size_t>(k)] = s;
      moveIconOf(s);
      free[above] = 0;
      objectId[above] = 0;
      paging_->afterMove(*this);
    }
  }
}

void StorageBar::layoutPage(int q, int last) {
  int parked = kPageSize * q;
  for (int i = 1; i <= last && i <= kSlots; ++i) {
    auto at = static_cast<std::size_t>(i - parked);
    if (i <= parked)
      place(slot(i), kParkX, kParkY);
    else
      place(slot(i), xpos[at], ypos[at]);
    moveIconOf(i);
  }
}

void StorageBar::restoreDown(int from, int to, int shift) {
  for (int i = from; i >= to && i >= 1; --i) {
    if (i > kSlots) continue;
    auto home = static_cast<std::size_t>(i - shift);
    place(slot(i), xpos[home], ypos[home]);
    moveIconOf(i);
  }
}

const CountedItem* StorageBar::countedItem(int c) const {
  return c >= 1 && c <= static_cast<int>(counted_->size())
             ? &(*counted_)[static_cast<std::size_t>(c - 1)]
             : nullptr;
}

void StorageBar::showCount(int c) {
  const CountedItem* item = countedItem(c);
  if (!item) return;
  if (plat::Clip* i = icon(item->item))
    if (plat::Clip* text = i->child(item->text))
      text->setText(std::to_string(counts[static_cast<std::size_t>(c - 1)]));
}

int StorageBar::addCountedPiece(int c) {
  const CountedItem* item = countedItem(c);
  if (!item) return 0;
  auto i = static_cast<std::size_t>(c - 1);
  int count = ++counts[i];
  showCount(c);
  if (count == item->fullSet) fullSet[i] = true;
  placeItem(item->item);
  return count;
}

void StorageBar::setCount(int c, int count) {
  if (!countedItem(c)) return;
  counts[static_cast<std::size_t>(c - 1)] = count < 0 ? 0 : count;
  showCount(c);
}

int StorageBar::useCountedPiece(int c) {
  if (!countedItem(c)) return 0;
  auto i = static_cast<std::size_t>(c - 1);
  if (counts[i] > 0) --counts[i];
  showCount(c);
  return counts[i];
}

}  // namespace levels::template_b
