#include "levels/level8/level8.h"

#include "levels/level8/own_clips.h"
#include "levels/template_b/register_level.h"

namespace levels::level8 {

using namespace template_b;

namespace {

LevelTables build() {
  LevelTables t;
  t.scene = "level8";
  t.number = 8;
  t.items = 10;
  t.targets = 5;
  t.hotspots = {"zoom8", "zoom9",  "zoom10", "zoom11", "zoom12", "zoom1", "zoom13",
                "zoom3", "zoom15", "zoom16", "zoom18", "zoom20", "zoom6"};
  t.views = views();
  t.panels = panels();
  t.useRules = useRules();
  // The third lock spends item 8, the timing game item 6, each once.
  t.clueRemovals = {{"freefun2", {"open9", "fr14", 8}}, {"freefun4", {"open25", "fr15", 6}}};
  t.clips = clips();
  t.dials = dials();
  // Item 1 stands for the four papers.
  t.counted = {{.item = 1,
                .flagStem = "tk",
                .pieceNumbers = {1, 2, 3, 4},
                .fullSet = 4,
                .fullSetFlag = "gvarr",
                .heldField = "gcout",
                .text = "txt1",
                .pieceStem = "paper"}};
  t.extraFlags = {"ph1", "ph2", "ph3", "ph4"};  // the papers up on the board
  t.frame = revisedFrame();
  // The last level: no level after it to unlock, and the totals page follows.
  t.end.unlocksNext = false;
  t.end.page = "scorepage";
  return t;
}

}  // namespace

const LevelTables& tables() {
  static const LevelTables t = build();
  return t;
}

void registerClasses(plat::Library& library) {
  registerLevel(library, tables());
  registerOwnClips(library);
}

}  // namespace levels::level8
