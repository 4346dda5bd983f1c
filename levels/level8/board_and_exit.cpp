#include "levels/level8/board_and_exit.h"

#include <string>

#include "levels/level8/scene_port.h"

namespace levels::level8 {

PaperBoard::PaperBoard() {
  for (int k = 1; k <= kPapers; ++k)
    onState(k + 1, [this, k] {
      if (ScenePort* port = portOf(this)) port->setFlag("ph" + std::to_string(k));
    });
  onState(kPapers + 2, [this] {
    if (ScenePort* port = portOf(this)) port->armPickup(child("thing3"));
  });
}

ExitClip::ExitClip() {
  onState(1, [this] {
    arm(child("fr"), "frfun", [this] {
      if (ScenePort* port = portOf(this)) port->changeView("zoom21");
    });
  });
  onState(kEnd, [this] { endOfGame(); });
}

// Level eight ends the game: the shell only scores it (no unlock, nothing written) and shows
// the totals page.
void ExitClip::endOfGame() {
  ScenePort* port = portOf(this);
  if (!port) return;
  for (const char* part : {"back_btn", "storagedevice", "prev_inv", "next_inv"})
    if (plat::Clip* c = port->part(part)) c->visible = false;
  port->hideShellOptions();
  port->scoreLevel();
  port->tweeningFunc8();
}

}  // namespace levels::level8
