#pragma once
// A placed clip whose state scripts come from its level's table: stepping clips, containers,
// display twins, switches and door clips. Each state's actions run on every entry of the state,
// also when a view's script restores the clip straight to it.
#include "levels/template_b/level_tables.h"
#include "platform/clip.h"

namespace levels::template_b {

class ScriptedClip : public plat::Clip {
 public:
  explicit ScriptedClip(const ClipScript& script);
  const ClipScript& script() const { return script_; }

 private:
  const ClipScript& script_;
};

}  // namespace levels::template_b
