#include "levels/level5/level5.h"

#include "levels/template_b/register_level.h"

namespace levels::level5 {

using namespace template_b;

namespace {

LevelTables build() {
  LevelTables t;
  t.scene = "level5";
  t.number = 5;
  t.items = 10;
  t.targets = 6;
  t.hotspots = {"zoom1",  "zoom3",  "zoom4",  "zoom9", "zoom11",
                "zoom12", "zoom16", "zoom19", "zoom20"};
  t.views = views();
  t.panels = panels();
  t.useRules = useRules();
  // Taking item 3 out of item 1's panel uses item 1 up; item 2 out of item 4's panel, item 4.
  t.pickupRules = {{"th3", "fr1", 1}, {"th2", "fr2", 4}};
  // The note of item 2 is spent once the five-dial lock has opened.
  t.clueRemovals = {{"freefun2", {"open5", "fr4", 2}}};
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

}  // namespace levels::level5
