#include "levels/common/template_a/scripted_clip.h"

#include "levels/common/template_a/scene_a.h"

namespace levels::template_a {

ScriptedClip::ScriptedClip(const ClipScript& script) {
  for (auto& [state, rules] : script.states) {
    const std::vector<Rule>* r = &rules;
    onState(state, [this, r] {
      if (SceneA* scene = sceneOf(this)) scene->applyRules(*this, *r);
    });
  }
}

}  // namespace levels::template_a
