#pragma once
// How a storage bar pages: one object per rule, shared by every bar that pages by it. The bar
// keeps the paging state (page index, step bounds, the arrow flags); a rule reads and writes it
// at the points the bar gives it.
namespace levels::template_b {

class StorageBar;

class BarPaging {
 public:
  virtual ~BarPaging() = default;
  // How many arrow flags (inVar1 ..) the rule keeps in the bar and shows as scene fields.
  virtual int arrowFlags() const { return 0; }
  // After a placement has reserved its slot.
  virtual void reserved(StorageBar&) const {}
  // Each compaction pass, before it moves an item down, and after it moved one.
  virtual void beforeMove(StorageBar&) const {}
  virtual void afterMove(StorageBar&) const {}
  // After a pickup (or a counted piece) has placed its item.
  virtual void afterPickup(StorageBar&) const {}
  // The arrows' tap-downs.
  virtual void next(StorageBar&) const = 0;
  virtual void prev(StorageBar&) const = 0;
};

// Two pages: the next arrow leads from page 0 to page 1 while slot 6 holds an item; the sixth
// item enables it the moment it lands.
const BarPaging& twoPagePaging();
// Three pages, the bar of levels seven and eight: an arrow check before every page step, the
// next arrow on page 0 enabled while slot 6 holds an item and on page 1 while slot 11 does, page
// 2 the last, and every pickup ends with a compaction.
const BarPaging& threePagePaging();

}  // namespace levels::template_b
