#pragma once
// The check of a level's tables on their own, run when the level is registered. Each problem
// is one message that names the level and the entry ("level1: handler 'vasefun': unknown check
// 'nocheck'").
#include <string>
#include <vector>

#include "levels/template_a/scene_tables.h"

namespace levels::template_a {

std::vector<std::string> checkTables(const SceneConfig& config);

}  // namespace levels::template_a
