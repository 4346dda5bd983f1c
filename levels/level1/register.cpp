#include "levels/level1/register.h"

#include "levels/common/template_a/puzzle_tables.h"
#include "levels/common/template_a/register.h"
#include "levels/common/template_a/scene_a.h"
#include "levels/level1/level1_tables.h"
#include "levels/level1/promo_button.h"

namespace level1 {

void registerClasses(plat::Library& library) {
  ta::registerClasses(library);
  ta::registerLevel(library, "level1", sceneConfig());
  ta::registerIcons(library, "l1_obj", kItems);
  for (auto& [name, script] : clipScripts()) ta::registerScripted(library, name, script);
  for (auto& [name, script] : copyScripts()) ta::registerScripted(library, name, script);
  ta::registerDial(library, *ta::dialPuzzle("puz1"));
  ta::registerMirror(library, ta::mirrorPuzzle());
  library.registerClass<PromoButton>("l1_promo");
}

}  // namespace level1
