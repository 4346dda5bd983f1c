#pragma once
// The start-up check of a level's tables. Each problem is one message that names the level and
// the entry ("level3: view \"zoom9\": target hitstobj7 is outside targets 1 to 6").
#include <string>
#include <vector>

#include "levels/template_b/level_tables.h"
#include "platform/clip_class.h"
#include "platform/library.h"

namespace levels::template_b {

// The tables on their own: view labels, parents, flags, item, target and pickup numbers.
std::vector<std::string> checkTables(const LevelTables& tables);

// The tables against the manifest: every view is a state of the scene class, every clip a
// view script, clip script, panel or puzzle names is placed where it is looked for, and the
// dial pieces have the puzzle's number of states.
std::vector<std::string> checkAgainstClass(const LevelTables& tables, const plat::ClipClass& scene,
                                           const plat::Library& library);

}  // namespace levels::template_b
