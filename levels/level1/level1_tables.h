#pragma once
// Level one's data: the parts of its scene configuration and the scripts of its clips.
#include <map>
#include <string>
#include <vector>

#include "levels/common/template_a/scene_tables.h"

namespace level1 {

namespace ta = levels::template_a;

constexpr int kItems = 22;

// The whole scene configuration of `level1`, assembled once from the tables below.
const ta::SceneConfig& sceneConfig();

std::vector<ta::View> views();                   // level1_views.cpp
std::map<std::string, ta::Use> handlers();       // level1_handlers.cpp
std::map<std::string, ta::GroupCheck> checks();  // level1_handlers.cpp
std::vector<ta::ItemPanel> itemPanels();         // level1_items.cpp
std::vector<int> advertItems();                  // level1_items.cpp

// Clip class name -> state scripts: the level's holders, containers and controls
// (level1_clips.cpp) and the main view's copies (level1_copies.cpp).
const std::map<std::string, ta::ClipScript>& clipScripts();
const std::map<std::string, ta::ClipScript>& copyScripts();

}  // namespace level1
