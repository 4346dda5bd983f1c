#include "levels/template_b/scripted_clip.h"

#include "levels/template_b/scene_b.h"

namespace levels::template_b {

ScriptedClip::ScriptedClip(const ClipScript& script) : script_(script) {
  for (const auto& [state, actions] : script_.states)
    onState(state, [this, &actions = actions] {
      if (SceneB* scene = sceneOf(this)) scene->run(actions, *this);
    });
}

}  // namespace levels::template_b
