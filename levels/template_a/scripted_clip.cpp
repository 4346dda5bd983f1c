#include "levels/template_a/scripted_clip.h"

#include "levels/template_a/scene_a.h"

namespace levels::template_a {

void attachScript(plat::Clip& clip, const ClipScript& script) {
  for (auto& [state, rules] : script.states) {
    const std::vector<Rule>* r = &rules;
    plat::Clip* self = &clip;
    clip.onState(state, [self, r] {
      if (SceneA* scene = sceneOf(self)) scene->applyRules(*self, *r);
    });
  }
}

ScriptedClip::ScriptedClip(const ClipScript& script) {
  attachScript(*this, script);
}

ScriptedIcon::ScriptedIcon(const ClipScript& script) {
  attachScript(*this, script);
}

}  // namespace levels::template_a
