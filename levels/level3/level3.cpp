#include "levels/level3/level3.h"

#include "levels/template_b/register_level.h"

namespace levels::level3 {

using namespace template_b;

namespace {

LevelTables build() {
  LevelTables t;
  t.scene = "level3";
  t.number = 3;
  t.items = 10;
  t.targets = 6;
  t.hotspots = {"zoom2", "zoom3",  "zoom5",  "zoom6",  "zoom7",
                "zoom9", "zoom13", "zoom15", "zoom18", "zoom19"};
  t.views = views();
  t.panels = panels();
  t.useRules = useRules();
  // Taking the pickup out of item 3's panel uses item 3 up.
  t.pickupRules = {{"th9", "fr1", 3}};
  t.clueRemovals = {{"freefun1", {"open3", "fr2", 1}}, {"freefun2", {"open5", "fr3", 2}}};
  t.clips = clips();
  t.dials = dials();
  return t;
}

}  // namespace

const LevelTables& tables() {
  static const LevelTables t = build();
  return t;
}

void registerClasses(plat::Library& library) {
  registerLevel(library, tables());
}

}  // namespace levels::level3
