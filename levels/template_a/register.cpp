#include "levels/template_a/register.h"

#include "levels/template_a/bar_clips.h"
#include "levels/template_a/level_options.h"
#include "levels/template_a/scene_a.h"
#include "levels/template_a/scripted_clip.h"
#include "levels/template_a/tables_check.h"

namespace levels::template_a {

void registerScene(plat::Library& library, const std::string& className,
                   const SceneConfig& config) {
  kit::reportProblems(checkTables(config));
  library.registerClass(className, [&config] { return std::make_shared<SceneA>(config); });
}

void registerLevel(plat::Library& library, const LevelTables& t) {
  library.registerClass<BarSlot>("a_slot");
  library.registerClass<OptionsPanelClip>("a_option_mc");
  registerScene(library, t.scene, t.config);
  for (int n = 1; n <= t.config.items; ++n) {
    std::string name = t.iconStem + std::to_string(n);
    if (const ClipScript* script = scriptOf(t.icons, name)) {
      library.registerClass(name, [script] { return std::make_shared<ScriptedIcon>(*script); });
    } else {
      library.registerClass<ItemIcon>(name);
    }
  }
  for (const auto& script : t.clips)
    library.registerClass(script.symbol,
                          [&script] { return std::make_shared<ScriptedClip>(script); });
  for (const auto& d : t.dials) registerDial(library, d);
  for (const auto& d : t.orderedDials) registerOrderedDial(library, d);
  for (const auto& k : t.keyboards) registerKeyboard(library, k);
  for (const auto& m : t.mirrors) registerMirror(library, m);
}

void registerDial(plat::Library& library, const DialSetup& setup) {
  library.registerClass(setup.className, [&setup] { return std::make_shared<DialPuzzle>(setup); });
}

void registerOrderedDial(plat::Library& library, const OrderedDialSetup& setup) {
  library.registerClass(setup.className, [&setup] { return std::make_shared<OrderedDial>(setup); });
}

void registerKeyboard(plat::Library& library, const KeyboardSetup& setup) {
  library.registerClass(setup.className,
                        [&setup] { return std::make_shared<KeyboardPuzzle>(setup); });
}

void registerMirror(plat::Library& library, const MirrorSetup& setup) {
  library.registerClass(setup.className,
                        [&setup] { return std::make_shared<MirrorPuzzle>(setup); });
}

}  // namespace levels::template_a
