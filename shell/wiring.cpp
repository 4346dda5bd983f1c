/*
 * Finds clips by path and attaches handlers to them, passing a missing clip on as null so that a
 * placed() call can stand directly inside a wire() call.
 */
#include "shell/wiring.h"

#include "platform/runtime.h"

namespace shell {

plat::Clip* placed(const plat::Clip& owner, std::string_view path) {
  plat::Clip* c = owner.find(path);
  // Without a runtime there is nowhere to report, so the result is just null.
  if (!c && plat::Runtime::exists()) {
    std::string where = owner.parent() ? "'" + owner.path() + "'" : "the document object";
    plat::rt().error(where + " (" + owner.className() + ", state " +
                     std::to_string(owner.currentState()) + ") has no '" + std::string(path) + "'");
  }
  return c;
}

void wire(plat::Clip* c, plat::EventType type, std::string key, plat::Handler handler, bool hand) {
  if (!c) return;
  if (hand) c->buttonMode = true;
  c->on(type, std::move(key), std::move(handler));
}

}  // namespace shell
