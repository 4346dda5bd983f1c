#include "levels/common/template_a/register.h"

#include "levels/common/template_a/bar_clips.h"
#include "levels/common/template_a/level_options.h"
#include "levels/common/template_a/scene_a.h"
#include "levels/common/template_a/scripted_clip.h"
#include "levels/common/template_a/tables_check.h"

namespace levels::template_a {

void registerClasses(plat::Library& library) {
  library.registerClass<BarSlot>("a_slot");
  library.registerClass<OptionsPanelClip>("a_option_mc");
}

void registerLevel(plat::Library& library, const std::string& className,
                   const SceneConfig& config) {
  kit::reportProblems(checkTables(config));
  library.registerClass(className, [&config] { return std::make_shared<SceneA>(config); });
}

void registerIcons(plat::Library& library, const std::string& stem, int count) {
  // Numbering starts at 1, so a count of 0 registers nothing.
  for (int n = 1; n <= count; ++n) library.registerClass<ItemIcon>(stem + std::to_string(n));
}

void registerScripted(plat::Library& library, const std::string& className,
                      const ClipScript& script) {
  // The script is captured by reference and must outlive the library's entry; the same holds for
  // scripted icons.
  library.registerClass(className, [&script] { return std::make_shared<ScriptedClip>(script); });
}

void registerScriptedIcon(plat::Library& library, const std::string& className,
                          const ClipScript& script) {
  library.registerClass(className, [&script] { return std::make_shared<ScriptedIcon>(script); });
}

}  // namespace levels::template_a
