#pragma once
// Arming a control: the hand cursor over it and a handler under its key. Arming it again with
// the same key adds nothing, so a view's script may arm its controls on every entry.
#include <string>
#include <string_view>

#include "platform/clip.h"

namespace levels::kit {

inline void arm(plat::Clip& control, plat::EventType event, std::string key,
                plat::Handler onEvent) {
  control.buttonMode = true;
  control.on(event, std::move(key), std::move(onEvent));
}

// A used control: no hand, no handler under that key.
inline void disarm(plat::Clip& control, plat::EventType event, std::string_view key) {
  control.buttonMode = false;
  control.off(event, key);
}

}  // namespace levels::kit
