#pragma once
// Registering the first template's C++ clip classes with the library.
#include <string>

#include "levels/common/template_a/scene_tables.h"
#include "platform/library.h"

namespace levels::template_a {

// The shared classes of the template's manifest: slots, the level's options panel.
void registerClasses(plat::Library& library);
// The icon classes stem + 1 .. stem + count ("l1_obj1" ..) as bar icons.
void registerIcons(plat::Library& library, const std::string& stem, int count);
// The level's scene class `className` on its tables, checked here: a bad table is reported
// when the game loads, naming the level and the entry. `config` must outlive the library.
void registerLevel(plat::Library& library, const std::string& className, const SceneConfig& config);
// A clip class whose state scripts are the rules of script (the level's static data).
void registerScripted(plat::Library& library, const std::string& className,
                      const ClipScript& script);
// A bar icon class whose state scripts arm pieces of its own.
void registerScriptedIcon(plat::Library& library, const std::string& className,
                          const ClipScript& script);

}  // namespace levels::template_a
