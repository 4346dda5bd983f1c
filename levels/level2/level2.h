#pragma once
// Level two: the scene "level2" on the first template, its tables, its clips (the code lock
// among them) and its puzzles: the dials puzzle1 to puzzle9 and the keyboard.
#include <map>
#include <string>
#include <vector>

#include "levels/template_a/level_tables.h"
#include "platform/library.h"

namespace levels::level2 {

namespace ta = template_a;

void registerClasses(plat::Library& library);

// The level's tables, built once.
const ta::LevelTables& tables();

// The parts of the tables, one file each.
std::vector<ta::MainView> mainViews();                   // level2_navigation.cpp
std::vector<ta::SubHotspot> subHotspots();               // level2_navigation.cpp
std::vector<ta::View> views();                           // level2_views.cpp
std::map<std::string, ta::Use> handlers();               // level2_handlers.cpp
std::map<std::string, ta::Use> panelHandlers();          // level2_panel_handlers.cpp
std::map<std::string, ta::GroupCheck> checks();          // level2_handlers.cpp
std::map<std::string, ta::CustomUse> lockHandlers();     // level2_code_lock.cpp
std::map<std::string, ta::CustomUse> countedHandlers();  // level2_counted_uses.cpp
std::vector<ta::ItemPanel> itemPanels();                 // level2_items.cpp
// Clip class -> state scripts: containers and scene clips (level2_clips.cpp), panel
// contents (level2_panels.cpp) and the bar icons with pieces of their own.
std::vector<ta::ClipScript> clipScripts();
std::vector<ta::ClipScript> panelScripts();
std::vector<ta::ClipScript> iconScripts();
std::vector<ta::DialSetup> dials();  // level2_puzzles.cpp
ta::OrderedDialSetup orderedDial();
ta::KeyboardSetup keyboard();

}  // namespace levels::level2
