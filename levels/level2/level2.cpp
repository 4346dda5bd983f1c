#include "levels/level2/level2.h"

#include "levels/level2/code_lock.h"
#include "levels/template_a/register.h"

namespace levels::level2 {

namespace {

constexpr int kItems = 37;

void add(std::map<std::string, ta::Use>& to, const std::map<std::string, ta::Use>& from) {
  to.insert(from.begin(), from.end());
}

ta::LevelTables build() {
  ta::LevelTables t;
  t.scene = "level2";
  ta::SceneConfig& c = t.config;
  c.level = 2;
  c.items = kItems;
  c.itemFlags = kItems;
  c.progressFlags = 59;
  c.extraFlags = {"pp", "blue1", "pink1", "yellow1", "green1", "black1", "brown1"};
  for (int k = 1; k <= 15; ++k) c.extraFlags.push_back("red" + std::to_string(k));
  c.counters = {"countb1"};
  c.bar.neverRemoved = {19};  // item 19 leaves only with item 3
  c.bar.removesWith = {{3, 19}};
  c.bar.counted = {
      {25, "ball", "bl", 15, "ballcount", "blcnt", "Ball", "Balls", "addball"},
      {7, "cell", "cl", 2, "cellcount", "clcnt", "Battery", "Batteries", "addcell"},
  };
  c.panels = itemPanels();
  c.advertItems = {1};
  c.panelSpot = {537.9, 336};
  c.optionsPanelShowsOphide = true;
  c.mainViews = mainViews();
  c.subHotspots = subHotspots();
  c.views = views();
  c.uses = handlers();
  add(c.uses, panelHandlers());
  c.checks = checks();
  c.custom = lockHandlers();
  auto counted = countedHandlers();
  c.custom.insert(counted.begin(), counted.end());
  t.iconStem = "l2_obj";
  t.clips = clipScripts();
  t.clips.merge(panelScripts());
  t.icons = iconScripts();
  t.dials = dials();
  t.orderedDials = {orderedDial()};
  t.keyboards = {keyboard()};
  return t;
}

}  // namespace

const ta::LevelTables& tables() {
  static const ta::LevelTables t = build();
  return t;
}

void registerClasses(plat::Library& library) {
  ta::registerLevel(library, tables());
  // The code lock is a clip of the level's own; its state scripts are still the table's.
  library.registerClass<CodeLock>("l2_box_862");
}

}  // namespace levels::level2
