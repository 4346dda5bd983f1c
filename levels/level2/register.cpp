#include "levels/level2/register.h"

#include "levels/common/template_a/puzzle_tables.h"
#include "levels/common/template_a/register.h"
#include "levels/common/template_a/scene_a.h"
#include "levels/level2/code_lock.h"
#include "levels/level2/level2_tables.h"

namespace level2 {

void registerClasses(plat::Library& library) {
  ta::registerClasses(library);
  ta::registerLevel(library, "level2", sceneConfig());
  for (int n = 1; n <= kItems; ++n) {
    std::string name = "l2_obj" + std::to_string(n);
    auto it = iconScripts().find(name);
    if (it != iconScripts().end()) {
      ta::registerScriptedIcon(library, name, it->second);
    } else {
      library.registerClass<ta::ItemIcon>(name);
    }
  }
  for (auto& [name, script] : clipScripts())
    if (name != "l2_box_862") ta::registerScripted(library, name, script);
  library.registerClass<CodeLock>("l2_box_862");
  for (auto& [name, script] : panelScripts()) ta::registerScripted(library, name, script);
  for (int k = 1; k <= 8; ++k)
    ta::registerDial(library, *ta::dialPuzzle("puzzle" + std::to_string(k)));
  ta::registerOrderedDial(library, ta::orderedDialPuzzle());
  ta::registerKeyboard(library, ta::keyboardPuzzle());
}

}  // namespace level2
