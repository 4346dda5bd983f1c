#pragma once
// Finding and wiring the placed objects of the shell's pages. A missing object is a fault in
// the manifest: it is reported through the runtime (the script runner counts it) and the
// step is skipped, never a crash.
#include <string>
#include <string_view>

#include "platform/clip.h"

namespace shell {

// The object at a dot path below owner, or nullptr after reporting it missing.
plat::Clip* placed(const plat::Clip& owner, std::string_view path);

// Attaches handler `key` to the object's event (again adds nothing); with hand, also the hand
// cursor. A null object is skipped (placed() has reported it).
void wire(plat::Clip* c, plat::EventType type, std::string key, plat::Handler handler,
          bool hand = false);

}  // namespace shell
