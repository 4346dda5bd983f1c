// The bar's pages of five slots, its arrows and blockers, and the hover look of its icons.
#include <algorithm>

#include "levels/template_a/inventory_bar.h"

namespace levels::template_a {

namespace {
constexpr double kHoverScale = 1.1;
constexpr double kHoverOutScale = 0.8;
}  // namespace

// ---- Paging ----

void InventoryBar::checkPageFlags() {
  auto taken = [this](int k) { return slot(k) && slot(k)->free == 1; };
  inVar1 = taken(6);
  inVar2 = taken(11);
  inVar3 = taken(16);
}

void InventoryBar::setArrow(const Arrow& a, bool works, double dimmedAlpha) {
  if (auto* c = named(a.arrow)) c->alpha = works ? 1 : dimmedAlpha;
  if (auto* b = named(a.blocker)) b->visible = !works;
}

void InventoryBar::nextPage() {
  if (scount1 < kLastPage) {
    ++scount1;
    checkPageFlags();
  }
  switch (scount1) {
    case 1:
      setArrow(kPrevious, true);
      setArrow(kNext, inVar2);
      break;
    case 2:
      setArrow(kPrevious, true);
      setArrow(kNext, inVar3, kStartAlpha);
      break;
    default:
      setArrow(kNext, true);
      break;
  }
  scount2 = kPerPage * scount1;
  layOut(scount1);
}

void InventoryBar::previousPage() {
  checkPageFlags();
  int page = std::max(0, scount1 - 1);
  switch (page) {
    case 2:
      setArrow(kNext, inVar3);
      break;
    case 1:
      setArrow(kPrevious, true);
      setArrow(kNext, inVar2);
      break;
    default:
      setArrow(kPrevious, false);
      setArrow(kNext, inVar1);
      break;
  }
  scount3 = kPerPage * page;
  layOut(page);
  scount1 = page;
}

void InventoryBar::layOut(int page) {
  int before = kPerPage * page;
  for (int k = 1; k <= config_.slots; ++k) {
    if (k <= before) {
      moveSlot(k, config_.parking.x, config_.parking.y);
    } else {
      auto home = static_cast<std::size_t>(k - before);
      moveSlot(k, xpos[home], ypos[home]);
    }
  }
}

void InventoryBar::moveSlot(int k, double x, double y) {
  BarSlot* s = slot(k);
  if (!s) return;
  s->x = x;
  s->y = y;
  if (s->objectId != 0)
    if (ItemIcon* ic = icon(s->objectId)) ic->x = x, ic->y = y;
}

// ---- Hover ----

void InventoryBar::zoomIn(plat::Clip* ic) {
  if (!ic) return;
  ic->scaleX = ic->scaleY = kHoverScale;
  mc = plat::Handle<plat::Clip>(ic);
  ic->on(plat::EventType::HoverOut, "zoomout",
         [this](plat::Event& ev) { zoomOut(ev.currentTarget); });
  auto* item = ic->as<ItemIcon>();
  const CountedItem* counted = item ? countedFor(ic->numberAfter("obj")) : nullptr;
  auto* label = named("name_txt");
  if (!counted || !label) return;
  int n = held(counted->item);
  if (n <= 0) return;
  label->setText(std::to_string(n) + (n == 1 ? counted->one : counted->many));
  label->visible = true;
}

void InventoryBar::zoomOut(plat::Clip* ic) {
  if (ic) ic->scaleX = ic->scaleY = kHoverOutScale;
  if (auto* label = named("name_txt")) label->visible = false;
}

}  // namespace levels::template_a
