#pragma once
// Level two's data: the parts of its scene configuration and the scripts of its clips.
#include <map>
#include <string>
#include <vector>

#include "levels/common/template_a/scene_tables.h"

namespace level2 {

namespace ta = levels::template_a;

constexpr int kItems = 37;

// The whole scene configuration of `level2`, assembled once from the tables below.
const ta::SceneConfig& sceneConfig();

std::vector<ta::MainView> mainViews();                   // level2_navigation.cpp
std::vector<ta::SubHotspot> subHotspots();               // level2_navigation.cpp
std::vector<ta::View> views();                           // level2_views.cpp
std::map<std::string, ta::Use> handlers();               // level2_handlers.cpp
std::map<std::string, ta::Use> panelHandlers();          // level2_panel_handlers.cpp
std::map<std::string, ta::GroupCheck> checks();          // level2_handlers.cpp
std::map<std::string, ta::CustomUse> lockHandlers();     // level2_code_lock.cpp
std::map<std::string, ta::CustomUse> countedHandlers();  // level2_counted_uses.cpp
std::vector<ta::ItemPanel> itemPanels();                 // level2_items.cpp

// Clip class name -> state scripts: containers and scene clips (level2_clips.cpp), panel
// contents (level2_panels.cpp) and the bar icons with pieces of their own.
const std::map<std::string, ta::ClipScript>& clipScripts();
const std::map<std::string, ta::ClipScript>& panelScripts();
const std::map<std::string, ta::ClipScript>& iconScripts();

}  // namespace level2
