#include "levels/level1/level1.h"

#include "levels/level1/promo_button.h"
#include "levels/template_a/register.h"

namespace levels::level1 {

namespace {

constexpr int kItems = 22;
// The main view's hotspots: hit N opens the close-up "s" N.
constexpr int kMainViewCloseUps = 22;

ta::LevelTables build() {
  ta::LevelTables t;
  t.scene = "level1";
  ta::SceneConfig& c = t.config;
  c.number = 1;
  c.items = kItems;
  c.itemFlags = 30;
  c.progressFlags = 34;
  c.panels = itemPanels();
  c.advertItems = advertItems();
  c.panelSpot = {547.6, 326.8};
  c.optionsPanelShowsOphide = false;
  ta::MainView pg1{"pg1", "startfun1", {}, true};
  for (int n = 1; n <= kMainViewCloseUps; ++n) pg1.closeUps[n] = "s" + std::to_string(n);
  c.mainViews = {pg1};
  c.subHotspots = {{"s19", "hits19", "s24"}, {"s20", "hits20", "s25"}};
  c.views = views();
  c.uses = handlers();
  c.checks = checks();
  t.iconStem = "l1_obj";
  t.clips = clipScripts();
  for (auto& c : copyScripts()) t.clips.push_back(std::move(c));
  t.dials = dials();
  t.mirrors = {mirror()};
  return t;
}

}  // namespace

const ta::LevelTables& tables() {
  static const ta::LevelTables t = build();
  return t;
}

void registerClasses(plat::Library& library) {
  ta::registerLevel(library, tables());
  library.registerClass<PromoButton>("l1_promo");
}

}  // namespace levels::level1
