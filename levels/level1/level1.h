#pragma once
// Level one: the scene "level1" on the first template, its tables, its clips and its two
// puzzles, the dial puz1 and the mirror.
#include <map>
#include <string>
#include <vector>

#include "levels/template_a/level_tables.h"
#include "platform/library.h"

namespace levels::level1 {

namespace ta = template_a;

void registerClasses(plat::Library& library);

// The level's tables, built once.
const ta::LevelTables& tables();

// The parts of the tables, one file each.
std::vector<ta::View> views();                   // level1_views.cpp
std::map<std::string, ta::Use> handlers();       // level1_handlers.cpp
std::map<std::string, ta::GroupCheck> checks();  // level1_handlers.cpp
std::vector<ta::ItemPanel> itemPanels();         // level1_items.cpp
std::vector<int> advertItems();                  // level1_items.cpp
// Clip class -> state scripts: the level's holders, containers and controls
// (level1_clips.cpp) and the main view's copies (level1_copies.cpp).
std::vector<ta::ClipScript> clipScripts();
std::vector<ta::ClipScript> copyScripts();
std::vector<ta::DialSetup> dials();  // level1_puzzles.cpp
ta::MirrorSetup mirror();

}  // namespace levels::level1
