#include "levels/level6/level6.h"

#include "levels/template_b/register_level.h"

namespace levels::level6 {

using namespace template_b;

namespace {

// The three counted items and their pieces: item 3 the weights, item 4 the bulbs, item 5 the
// fuses.
std::vector<CountedItem> counted() {
  return {
      {.item = 3,
       .flagStem = "g",
       .pieceNumbers = {15, 16, 17, 18},
       .fullSet = 4,
       .fullSetFlag = "gvarr",
       .heldField = "gcout",
       .text = "txt1"},
      {.item = 4,
       .flagStem = "t",
       .pieceNumbers = {11, 12, 13, 14},
       .fullSet = 4,
       .fullSetFlag = "tvarr",
       .heldField = "tcout",
       .text = "txt2"},
      {.item = 5,
       .flagStem = "q",
       .pieceNumbers = {1, 2, 3, 4},
       .fullSet = 4,
       .fullSetFlag = "qvarr",
       .heldField = "qcout",
       .text = "txt3"},
  };
}

LevelTables build() {
  LevelTables t;
  t.scene = "level6";
  t.number = 6;
  t.items = 7;
  t.targets = 8;
  t.hotspots = {"zoom1",  "zoom5",  "zoom6",  "zoom9",  "zoom10", "zoom11",
                "zoom22", "zoom13", "zoom17", "zoom18", "zoom24"};
  t.views = views();
  t.panels = panels();
  t.useRules = useRules();
  // Each clue item is spent once the lock it explains has opened.
  t.clueRemovals = {{"freefun2", {"open1", "fr1", 1}}, {"freefun1", {"open3", "fr2", 2}}};
  t.clips = clips();
  t.dials = dials();
  t.counted = counted();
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

}  // namespace levels::level6
