#pragma once
// Registering a level of the first template with the library.
#include "levels/template_a/level_tables.h"
#include "platform/library.h"

namespace levels::template_a {

// The level's scene, its bar icons, its scripted clips and its puzzles, with the template's
// shared classes (slots, the level's options panel). The tables are checked here, so a bad
// table is reported when the game loads, naming the level and the entry. `tables` must
// outlive the library (a level's tables are static).
void registerLevel(plat::Library& library, const LevelTables& tables);
// The scene class `className` alone on a scene's tables, checked the same way.
void registerScene(plat::Library& library, const std::string& className, const SceneConfig& config);
// One puzzle's class under its class name.
void registerDial(plat::Library& library, const DialSetup& setup);
void registerOrderedDial(plat::Library& library, const OrderedDialSetup& setup);
void registerKeyboard(plat::Library& library, const KeyboardSetup& setup);
void registerMirror(plat::Library& library, const MirrorSetup& setup);

}  // namespace levels::template_a
