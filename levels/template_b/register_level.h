#pragma once
// Registration of a level built on the second template: its scene class, the clips its tables
// script and its dial puzzles. The tables are checked here, so a bad table is reported when the
// game loads, naming the level and the entry.
#include "levels/template_b/level_tables.h"
#include "platform/library.h"

namespace levels::template_b {

// `tables` must outlive the library (a level's tables are static).
void registerLevel(plat::Library& library, const LevelTables& tables, plat::Library::Factory scene);
// The level's scene is the template run on its tables: a level with nothing of its own in the
// scene class registers this way.
void registerLevel(plat::Library& library, const LevelTables& tables);

}  // namespace levels::template_b
