#include "levels/template_a/inventory_bar.h"

#include <algorithm>
#include <sstream>

#include "levels/kit/controls.h"
#include "platform/runtime.h"

namespace levels::template_a {

namespace {

std::string joined(const std::vector<double>& v) {
  std::ostringstream out;
  for (std::size_t i = 1; i < v.size(); ++i) out << (i > 1 ? "," : "") << v[i];
  return out.str();
}
}  // namespace

InventoryBar::InventoryBar(plat::Clip& host, kit::FlagStore& flags, BarConfig config)
    : host_(host),
      flags_(flags),
      picked_(flags.family("n")),
      removing_(flags.family("mi")),
      config_(std::move(config)) {
  xpos.assign(static_cast<std::size_t>(config_.slots) + 1, 0);
  ypos.assign(static_cast<std::size_t>(config_.slots) + 1, 0);
  held_.assign(config_.counted.size(), 0);
  ever_.assign(config_.counted.size(), 0);
  slots_.resize(static_cast<std::size_t>(std::max(config_.slots, 0)) + 1);
  icons_.resize(static_cast<std::size_t>(std::max(config_.items, 0)) + 1);
  for (auto& c : config_.counted) flags_.addFamily(c.flagStem, 1, c.pieceCount);
}

plat::Clip* InventoryBar::named(const char* name) const {
  return host_.child(name);
}
plat::Clip* InventoryBar::inventory() const {
  if (!inventory_.known || host_.childrenVersion() != hostVersion_) {
    inventory_ = {true, host_.child("inventory")};
    hostVersion_ = host_.childrenVersion();
  }
  return inventory_.clip;
}

template <class T>
T* InventoryBar::numbered(std::vector<Found<T>>& kept, const char* stem, int k) const {
  plat::Clip* inv = inventory();
  if (!inv || k < 1 || k >= static_cast<int>(kept.size())) return nullptr;
  if (inv->serial() != numberedIn_ || inv->childrenVersion() != numberedVersion_) {
    numberedIn_ = inv->serial();
    numberedVersion_ = inv->childrenVersion();
    slots_.assign(slots_.size(), {});
    icons_.assign(icons_.size(), {});
  }
  auto& f = kept[static_cast<std::size_t>(k)];
  if (!f.known) {
    plat::Clip* c = inv->child(stem + std::to_string(k));
    f = {true, c ? c->as<T>() : nullptr};
  }
  return f.clip;
}
template BarSlot* InventoryBar::numbered(std::vector<Found<BarSlot>>&, const char*, int) const;
template ItemIcon* InventoryBar::numbered(std::vector<Found<ItemIcon>>&, const char*, int) const;

int InventoryBar::slotOf(int item) const {
  ItemIcon* ic = icon(item);
  if (!ic) return 0;
  BarSlot* s = slot(ic->refid);
  return s && s->free == 1 && s->objectId == item ? ic->refid : 0;
}

int InventoryBar::firstEmpty() const {
  for (int k = 1; k <= config_.slots; ++k)
    if (BarSlot* s = slot(k); s && s->free == 0) return k;
  return 0;
}

const CountedItem* InventoryBar::countedFor(int item) const {
  for (auto& c : config_.counted)
    if (c.item == item) return &c;
  return nullptr;
}

int InventoryBar::everPicked(int item) const {
  for (std::size_t i = 0; i < config_.counted.size(); ++i)
    if (config_.counted[i].item == item) return ever_[i];
  return 0;
}

int& InventoryBar::held(int item) {
  for (std::size_t i = 0; i < config_.counted.size(); ++i)
    if (config_.counted[i].item == item) return held_[i];
  noCount_ = 0;  // an item that is not counted holds nothing
  return noCount_;
}

// ---- First start ----

void InventoryBar::showStartArrows() {
  setArrow(kNext, false, kStartAlpha);
  setArrow(kPrevious, false, kStartAlpha);
}

void InventoryBar::cacheSlots() {
  if (ini) return;
  for (int k = 1; k <= config_.slots; ++k) {
    BarSlot* s = slot(k);
    if (!s) {
      if (plat::Runtime::exists())
        plat::rt().error("inventory bar of '" + host_.className() + "': no slot pos" +
                         std::to_string(k));
      continue;
    }
    xpos[static_cast<std::size_t>(k)] = s->x;
    ypos[static_cast<std::size_t>(k)] = s->y;
    s->free = 0;
    s->objectId = 0;
  }
  ini = true;
}

void InventoryBar::wireIcons(const std::function<void(int)>& onTap) {
  // The icons outlive the views, and nothing takes the bar's handlers off them: an icon wired
  // once only gets its hand cursor again.
  wired_.resize(icons_.size(), 0);
  for (int n = 1; n <= config_.items; ++n) {
    ItemIcon* ic = icon(n);
    if (!ic) continue;
    std::uint64_t& wired = wired_[static_cast<std::size_t>(n)];
    if (wired == ic->serial()) {
      ic->buttonMode = true;
      continue;
    }
    wired = ic->serial();
    ic->on(plat::EventType::Hover, "zoomin", [this](plat::Event& ev) { zoomIn(ev.currentTarget); });
    kit::arm(*ic, plat::EventType::TapDown, "inventobj" + std::to_string(n) + "func",
             [onTap, n](plat::Event&) { onTap(n); });
  }
}

void InventoryBar::wireArrows() {
  if (auto* a = named("next_inv"))
    a->on(plat::EventType::TapDown, "movenext_inv", [this](plat::Event&) { nextPage(); });
  if (auto* a = named("prev_inv"))
    a->on(plat::EventType::TapDown, "moveprev_inv", [this](plat::Event&) { previousPage(); });
}

// ---- Pickups ----

int InventoryBar::grantFreeSlot() {
  int k = firstEmpty();
  if (k) slot(k)->free = 1;
  space = k;
  return k;
}

void InventoryBar::bind(int item, int k, bool show) {
  ItemIcon* ic = icon(item);
  BarSlot* s = slot(k);
  if (!ic || !s) return;
  ic->pressed = 0;
  ic->id = item;
  ic->refid = k;
  s->objectId = item;
  ic->x = s->x;
  ic->y = s->y;
  if (show) ic->visible = true;
}

bool InventoryBar::pickUp(plat::Clip* pickup) {
  if (!pickup) return false;
  int item = pickup->numberAfter("object");
  if (item < 1 || item > config_.items || !icon(item)) {
    if (plat::Runtime::exists())
      plat::rt().error("pickup '" + pickup->path() + "' names no item of the bar");
    return false;
  }
  if (holds(item)) {  // an item takes one slot only
    pickup->visible = false;
    return false;
  }
  if (!firstEmpty()) return false;  // all 20 taken: the pickup waits where it is
  pickup->visible = false;
  picked_[item] = true;
  // The carrier of the original is only a record of item and slot; the slot number is enough.
  int k = grantFreeSlot();
  bind(item, k, true);
  compact();
  return true;
}

bool InventoryBar::pickUpPiece(plat::Clip* piece, const CountedItem& counted) {
  if (!piece) return false;
  int n = piece->numberAfter(counted.pieceStem);
  int& h = held(counted.item);
  if (n < 1 || n > counted.pieceCount || !icon(counted.item)) return false;
  if (flags_.at(counted.flagStem, n)) {  // the same piece shown in two places counts once
    piece->visible = false;
    return false;
  }
  int k = h >= 1 ? slotOf(counted.item) : 0;
  if (!k && !firstEmpty()) return false;  // a full bar leaves the piece where it lies
  piece->visible = false;
  flags_.at(counted.flagStem, n) = true;
  ++h;
  for (std::size_t i = 0; i < config_.counted.size(); ++i)
    if (config_.counted[i].item == counted.item) ++ever_[i];
  if (k) {
    bind(counted.item, k, false);  // the stack already holds its slot
  } else {
    bind(counted.item, grantFreeSlot(), true);
  }
  compact();
  return true;
}

// ---- Removal and compaction ----

void InventoryBar::carryOutRemovals() {
  for (int n = 1; n <= config_.items; ++n) {
    if (std::count(config_.neverRemoved.begin(), config_.neverRemoved.end(), n)) continue;
    bool& request = removing_[n];
    if (!request) continue;
    removeOne(n);
    request = false;
    for (auto& [a, b] : config_.removesWith)
      if (a == n) removeOne(b);
  }
}

void InventoryBar::removeOne(int item) {
  // Only the slot that really holds the item is emptied: a stale or missing slot number must
  // never take another item out of the bar.
  int k = slotOf(item);
  if (!k) return;
  icon(item)->visible = false;
  BarSlot* s = slot(k);
  s->free = 0;
  s->objectId = 0;
  compact();
}

void InventoryBar::compact() {
  for (int pass = 0; pass < config_.slots; ++pass) {
    int e = firstEmpty();
    // A pass that moves nothing leaves the bar as it found it, and so would every pass after
    // it (the arrow's update gives the same result twice in a row).
    if (e == 0 || e == config_.slots) break;
    updateNextArrow();
    BarSlot* from = slot(e + 1);
    if (!from || from->free != 1 || from->objectId == 0) break;
    int m = from->objectId;
    BarSlot* to = slot(e);
    to->free = 1;
    to->objectId = m;
    if (ItemIcon* ic = icon(m)) {
      ic->refid = e;
      ic->x = to->x;
      ic->y = to->y;
    }
    from->free = 0;
    from->objectId = 0;
  }
}

void InventoryBar::updateNextArrow() {
  auto taken = [this](int k) { return slot(k) && slot(k)->free == 1; };
  switch (scount1) {
    case 0:
      if (taken(6)) {
        setArrow(kNext, true);
        inVar1 = true;
      } else if (inVar1) {
        setArrow(kNext, false);
        inVar1 = false;
      }
      break;
    case 1:
    case 2: {
      int first = scount1 == 1 ? 11 : 16;
      bool& flag = scount1 == 1 ? inVar2 : inVar3;
      if (taken(first) && !flag) {
        setArrow(kNext, true);
        flag = true;
      } else if (!taken(first) && flag) {
        setArrow(kNext, false);
        flag = false;
      }
      break;
    }
    default:
      break;
  }
}

void InventoryBar::exposeOn(plat::Clip& scene) {
  scene.expose("xpos", [this] { return plat::Value(joined(xpos)); });
  scene.expose("ypos", [this] { return plat::Value(joined(ypos)); });
  scene.expose("scount1", &scount1);
  scene.expose("scount2", &scount2);
  scene.expose("scount3", &scount3);
  scene.expose("inVar1", &inVar1);
  scene.expose("inVar2", &inVar2);
  scene.expose("inVar3", &inVar3);
  scene.expose("space", &space);
  scene.expose("ini", &ini);
  scene.expose("mc", [this] {
    plat::Clip* c = mc.get();
    return plat::Value(c ? c->name() : std::string());
  });
  for (std::size_t i = 0; i < config_.counted.size(); ++i) {
    scene.expose(config_.counted[i].heldField, &held_[i]);
    scene.expose(config_.counted[i].everField, &ever_[i]);
  }
}

}  // namespace levels::template_a
