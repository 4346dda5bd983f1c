#include "levels/level6/level6.h"

#include "levels/common/template_b/register_level.h"

namespace levels::level6 {

using namespace template_b;

namespace {

// The pieces of the three counted items (g: item 3, t: item 4, q: item 5) and their full sets.
std::vector<std::string> countedFlags() {
  std::vector<std::string> out;
  for (int n = 15; n <= 18; ++n) out.push_back("g" + std::to_string(n));
  for (int n = 11; n <= 14; ++n) out.push_back("t" + std::to_string(n));
  for (int n = 1; n <= 4; ++n) out.push_back("q" + std::to_string(n));
  for (const char* f : {"gvarr", "tvarr", "qvarr"}) out.push_back(f);
  return out;
}

LevelTables build() {
  LevelTables t;
  t.level = "level6";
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
  t.puzzles = puzzles();
  t.extraFlags = countedFlags();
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
