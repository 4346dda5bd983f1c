#pragma once
// A level clip whose state scripts are rules of a table: pickup holders that arm their pickup
// in their open state, containers whose control takes an item, one-tap controls, the copies
// that the main view shows of the close-ups' clips, and panel contents. The rules run every
// time the clip enters the state, against the scene that holds the clip.
#include "levels/template_a/bar_clips.h"
#include "levels/template_a/scene_tables.h"
#include "platform/clip.h"

namespace levels::template_a {

class ScriptedClip : public plat::Clip {
 public:
  // The script is the level's static data.
  explicit ScriptedClip(const ClipScript& script);
};

// A bar icon with pieces of its own, armed by its state scripts like a level clip's.
class ScriptedIcon : public ItemIcon {
 public:
  explicit ScriptedIcon(const ClipScript& script);
};

// Hooks the state scripts of script onto clip; the rules run against the scene holding it.
void attachScript(plat::Clip& clip, const ClipScript& script);

}  // namespace levels::template_a
