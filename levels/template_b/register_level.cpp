#include "levels/template_b/register_level.h"

#include "levels/template_b/dial_puzzle.h"
#include "levels/template_b/scene_b.h"
#include "levels/template_b/scripted_clip.h"
#include "levels/template_b/tables_check.h"
#include "platform/runtime.h"

namespace levels::template_b {

void registerLevel(plat::Library& library, const LevelTables& tables,
                   plat::Library::Factory scene) {
  kit::reportProblems(checkTables(tables));
  library.registerClass(tables.scene, std::move(scene));
  for (const auto& c : tables.clips)
    library.registerClass(c.symbol, [&c] { return std::make_shared<ScriptedClip>(c); });
  for (const auto& p : tables.dials)
    library.registerClass(p.className, [&p] { return std::make_shared<DialPuzzle>(p); });
}

void registerLevel(plat::Library& library, const LevelTables& tables) {
  registerLevel(library, tables, [&tables] { return std::make_shared<SceneB>(tables); });
}

}  // namespace levels::template_b
