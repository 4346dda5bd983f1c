#include "levels/level8/scene_port.h"

namespace levels::level8 {

ScenePort* portOf(plat::Clip* clip) {
  for (plat::Clip* c = clip; c; c = c->parent())
    if (auto* port = dynamic_cast<ScenePort*>(c)) return port;
  return nullptr;
}

void showBlocker(ScenePort& port, bool shown) {
  if (plat::Clip* blocker = port.part("stop_mc")) blocker->visible = shown;
}

void arm(plat::Clip* control, const std::string& key, std::function<void()> onTap) {
  if (!control) return;
  control->buttonMode = true;
  control->on(plat::EventType::TapDown, key, [fn = std::move(onTap)](plat::Event&) { fn(); });
}

}  // namespace levels::level8
