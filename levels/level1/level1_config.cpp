/*
 * Assembles the level's counts, view wiring and tables into one configuration, built on the first
 * call and shared by reference afterwards.
 */
#include "levels/level1/level1_tables.h"

namespace level1 {

namespace {

ta::SceneConfig build() {
  ta::SceneConfig c;
  c.level = 1;
  c.items = kItems;
  c.itemFlags = 30;
  c.progressFlags = 34;
  c.panels = itemPanels();
  c.advertItems = advertItems();
  c.panelSpot = {547.6, 326.8};
  c.optionsPanelShowsOphide = false;
  ta::MainView pg1{"pg1", "startfun1", {}, true};
  // The bound is inclusive, so hit 22 opens "s22"; a further close-up needs a higher bound here.
  for (int n = 1; n <= 22; ++n) pg1.closeUps[n] = "s" + std::to_string(n);  // hit N opens "s" N
  c.mainViews = {pg1};
  c.subHotspots = {{"s19", "hits19", "s24"}, {"s20", "hits20", "s25"}};
  c.views = views();
  c.uses = handlers();
  c.checks = checks();
  return c;
}

}  // namespace

const ta::SceneConfig& sceneConfig() {
  static const ta::SceneConfig kConfig = build();
  return kConfig;
}

}  // namespace level1
