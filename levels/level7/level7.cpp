#include "levels/level7/level7.h"

#include <string>

#include "levels/level7/ball_counter.h"
#include "levels/level7/lamp_puzzle.h"
#include "levels/template_b/register_level.h"

namespace levels::level7 {

using namespace template_b;

namespace {

// The lamps' right taps and the keys that have had item 11.
std::vector<std::string> ownFlags() {
  std::vector<std::string> out = {"t1", "t2", "t3", "t4"};
  for (int k = 1; k <= 15; ++k) out.push_back("br" + std::to_string(k));
  return out;
}

LevelTables build() {
  LevelTables t;
  t.scene = "level7";
  t.number = 7;
  t.items = 12;
  t.targets = 25;
  t.hotspots = {"zoom8", "zoom10", "zoom11", "zoom12", "zoom16", "zoom18", "zoom21"};
  t.views = views();
  t.panels = panels();
  t.useRules = useRules();
  // The lamp puzzle spends item 6, the cupboard's lock item 7, each once.
  t.clueRemovals = {{"freefun3", {"open4", "fr13", 6}}, {"freefun2", {"open10", "fr14", 7}}};
  t.clips = clips();
  t.dials = dials();
  std::vector<int> balls;
  for (int k = 1; k <= kBalls; ++k) balls.push_back(k);
  t.counted = {{.item = kBallItem,
                .flagStem = "tk",
                .pieceNumbers = balls,
                .fullSet = kBalls,
                .fullSetFlag = "gvarr",
                .heldField = "gcout",
                .text = "txt1",
                .pieceStem = "ball"}};
  t.extraFlags = ownFlags();
  t.frame = revisedFrame();
  return t;
}

}  // namespace

const LevelTables& tables() {
  static const LevelTables t = build();
  return t;
}

Level7::Level7() : SceneB(level7::tables()) {
  expose("gcount", &gcount);
}

void Level7::operation(std::string_view name, plat::Clip* tapped) {
  if (name == "counterUse") {
    counterUse(tapped);
  } else if (name == "counterRestore") {
    if (plat::Clip* counter = child("short")) counter->gotoAndStop(gcount);
  } else {
    SceneB::operation(name, tapped);
  }
}

// Item 10 on a target of the counter: a ball in the target's window moves the counter on, one
// outside it gives all fifteen back and starts it over.
void Level7::counterUse(plat::Clip* target) {
  if (!target) return;
  BallCounter counter{gcount, bar.counts.empty() ? 0 : bar.counts[0]};
  CounterUse result = useOnCounter(counter, target->numberAfter("hitstobj"), bar.fullSet[0]);
  if (result == CounterUse::NotReady) return;
  gcount = counter.gcount;
  bar.setCount(1, counter.gcout);
  if (plat::Clip* c = child("short")) c->gotoAndStop(gcount);
  if (result == CounterUse::Completed) consumeItem(kBallItem);
}

void registerClasses(plat::Library& library) {
  registerLevel(library, tables(), [] { return std::make_shared<Level7>(); });
  library.registerClass<LampPuzzle>("lightpuz");
}

}  // namespace levels::level7
