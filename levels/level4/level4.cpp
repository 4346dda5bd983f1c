#include "levels/level4/level4.h"

#include "levels/level4/following_slot_paging.h"
#include "levels/template_b/register_level.h"

namespace levels::level4 {

using namespace template_b;

namespace {

LevelTables build() {
  LevelTables t;
  t.scene = "level4";
  t.number = 4;
  t.items = 23;
  t.targets = 15;
  t.hotspots = {"zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",  "zoom6",  "zoom8",  "zoom10",
                "zoom13", "zoom15", "zoom16", "zoom17", "zoom19", "zoom20", "zoom22", "zoom27"};
  t.views = views();
  t.panels = panels();
  t.useRules = useRules();
  // The map is spent once the second dial lock has opened.
  t.clueRemovals = {{"freefun1", {"open2", "fr1", 9}}};
  t.clips = clips();
  t.dials = dials();
  // Sixteen items lie free from the start: the bar pages on as far as items are held.
  t.frame.paging = &followingSlotPaging();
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

}  // namespace levels::level4
