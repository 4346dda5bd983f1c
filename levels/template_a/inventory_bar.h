#pragma once
// The 20-slot inventory bar of the first scene template: the clip `inventory` with slots
// "pos" 1..20 and one icon "obj" N per item, shown five slots at a time. Pickups take the first
// empty slot, removals empty their slot and shift the later items down, and the arrows
// `next_inv` and `prev_inv` turn the page by five, dimmed under their blockers `nhit` and
// `phit` when they cannot move.
//
// The bar finds its clips by name below the scene that hosts it, and keeps what it found (the
// slots and icons by number) only while the children it found them among have not changed, so
// it holds no pointer that a view change could leave dangling.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levels/kit/flag_store.h"
#include "levels/template_a/bar_clips.h"
#include "platform/clip.h"
#include "platform/geometry.h"

namespace levels::template_a {

// An item that stands for a stack of pieces picked one by one ("ball" 1..15 into item 25):
// the pieces share the item's slot, and the hover shows how many are held.
struct CountedItem {
  int item = 0;
  std::string pieceStem;     // pickup names: "ball" N
  std::string flagStem;      // piece N picked: "bl" N
  int pieceCount = 0;        // pieces 1 .. pieceCount lie in the level
  std::string heldField;     // held pieces, "ballcount"
  std::string everField;     // pieces ever picked, "blcnt"
  std::string one, many;     // hover words: 1 "Ball", 3 "Balls"
  std::string handler = {};  // the pickup handler's name, `addball`
};

struct BarConfig {
  int slots = 20;
  int items = 0;  // the level's item count, from its scene tables
  plat::Point parking{0.45, -428.6};
  std::vector<int> neverRemoved;                 // requests the removal step skips
  std::vector<std::pair<int, int>> removesWith;  // {a, b}: removing a also removes b
  std::vector<CountedItem> counted;
};

class InventoryBar {
 public:
  static constexpr int kPerPage = 5;
  static constexpr int kLastPage = 3;
  static constexpr double kStartAlpha = 0.58;  // both arrows at the first start
  static constexpr double kDimmedAlpha = 0.5;  // an arrow that cannot move

  // host: the level scene holding `inventory` and the arrows. flags: its nN and miN families
  // and the pieces' flags of the counted items.
  InventoryBar(plat::Clip& host, kit::FlagStore& flags, BarConfig config);

  // ---- First start ----
  void showStartArrows();  // both blockers shown, both arrows at 0.58
  void cacheSlots();       // once: home positions, every slot emptied
  // Hand cursor, hover and tap-down on every icon; onTap gets the item number.
  void wireIcons(const std::function<void(int item)>& onTap);
  void wireArrows();

  // ---- Pickups and removal ----
  // `addfun`: the pickup "object" N goes into the first empty slot. A full bar leaves the
  // pickup shown and its flag clear, so the item can still be taken later.
  bool pickUp(plat::Clip* pickup);
  // `addball`, `addcell`: one piece of a counted item.
  bool pickUpPiece(plat::Clip* piece, const CountedItem& item);
  // `moveinventory`: carries out every pending removal request miN.
  void carryOutRemovals();
  // `move_inv`: the compaction, with the next arrow's update.
  void compact();
  // `checkout`: the page flags from slots 6, 11 and 16.
  void checkPageFlags();
  void nextPage();      // `movenext_inv`
  void previousPage();  // `moveprev_inv`
  void zoomIn(plat::Clip* icon);
  void zoomOut(plat::Clip* icon);

  // ---- Reading the bar ----
  plat::Clip* inventory() const;
  BarSlot* slot(int k) const {
    return alreadyFound(slots_, k) ? slots_[static_cast<std::size_t>(k)].clip
                                   : numbered(slots_, "pos", k);
  }
  ItemIcon* icon(int item) const {
    return alreadyFound(icons_, item) ? icons_[static_cast<std::size_t>(item)].clip
                                      : numbered(icons_, "obj", item);
  }
  int slotOf(int item) const;  // the slot that holds the item, 0 when it holds none
  bool holds(int item) const { return slotOf(item) != 0; }
  int firstEmpty() const;          // 0 when all slots are taken
  int& held(int item);             // held pieces of a counted item
  int everPicked(int item) const;  // pieces of a counted item ever picked up
  const BarConfig& config() const { return config_; }

  // Makes the bar's fields readable on the scene (`scount1`, `inVar2`, `xpos`, ...).
  void exposeOn(plat::Clip& scene);

  // Fields of the scene that belong to the bar.
  std::vector<double> xpos, ypos;  // home of slot k at index k
  int scount1 = 0, scount2 = 0, scount3 = 0;
  bool inVar1 = false, inVar2 = false, inVar3 = false;
  int space = 0;
  bool ini = false;
  plat::Handle<plat::Clip> mc;  // the icon under the pointer

 private:
  plat::Clip* named(const char* name) const;
  int grantFreeSlot();                    // `getfreespace`
  void bind(int item, int k, bool show);  // `placeobj`
  void removeOne(int item);
  void updateNextArrow();
  // An arrow and its blocker, which lies over it while the arrow cannot turn the page.
  struct Arrow {
    const char* arrow;
    const char* blocker;
  };
  static constexpr Arrow kNext{"next_inv", "nhit"}, kPrevious{"prev_inv", "phit"};
  // A working arrow is opaque and unblocked; one that cannot move is dimmed to dimmedAlpha.
  void setArrow(const Arrow& a, bool works, double dimmedAlpha = kDimmedAlpha);
  void layOut(int page);
  void moveSlot(int k, double x, double y);
  const CountedItem* countedFor(int item) const;
  template <class T>
  struct Found {
    bool known = false;
    T* clip = nullptr;
  };
  template <class T>
  T* numbered(std::vector<Found<T>>& kept, const char* stem, int k) const;
  // What numbered() would answer without looking anything up: the children it found k among
  // stand still and k was found before. The bar asks for its slots hundreds of times a tap.
  template <class T>
  bool alreadyFound(const std::vector<Found<T>>& found, int k) const {
    const plat::Clip* inv = inventory_.clip;
    return inventory_.known && host_.childrenVersion() == hostVersion_ && inv &&
           inv->serial() == numberedIn_ && inv->childrenVersion() == numberedVersion_ && k >= 1 &&
           k < static_cast<int>(found.size()) && found[static_cast<std::size_t>(k)].known;
  }

  // What was found by name, kept while the children it was found among stand still.
  mutable Found<plat::Clip> inventory_;
  mutable std::uint64_t hostVersion_ = 0;
  mutable std::uint64_t numberedIn_ = 0, numberedVersion_ = 0;  // serial and version of inventory
  mutable std::vector<Found<BarSlot>> slots_;
  mutable std::vector<Found<ItemIcon>> icons_;
  std::vector<std::uint64_t> wired_;  // by item: the serial of the icon last wired

  plat::Clip& host_;
  kit::FlagStore& flags_;
  kit::FlagFamily picked_, removing_;  // nN and miN
  BarConfig config_;
  std::vector<int> held_, ever_;  // per counted item
  int noCount_ = 0;
};

}  // namespace levels::template_a
