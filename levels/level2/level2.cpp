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
  c.number = 2;
  c.items = kItems;
  c.itemFlags = kItems;
  c.progressFlags = 59;
  c.extraFlags = {"pp", "blue1", "pink1", "yellow1", "green1", "black1", "brown1"};
  for (int k = 1; k <= 15; ++k) c.extraFlags.push_back("red" + std::to_string(k));
  c.counters = {"countb1"};
  c.bar.neverRemoved = {19};  // item 19 leaves only with item 3
  c.bar.removesWith = {{3, 19}};
  c.bar.counted = {
      {.item = 25,
       .pieceStem = "ball",
       .flagStem = "bl",
       .pieceCount = 15,
       .heldField = "ballcount",
       .everField = "blcnt",
       .one = "Ball",
       .many = "Balls",
       .handler = "addball"},
      {.item = 7,
       .pieceStem = "cell",
       .flagStem = "cl",
       .pieceCount = 2,
       .heldField = "cellcount",
       .everField = "clcnt",
       .one = "Battery",
       .many = "Batteries",
       .handler = "addcell"},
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
  for (auto& c : panelScripts()) t.clips.push_back(std::move(c));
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
