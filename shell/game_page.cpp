// The game page: it hosts the chosen level's scene, created by class name just after the page's
// own objects are complete.
#include <string>

#include "platform/runtime.h"
#include "shell/mainclass.h"
#include "shell/wiring.h"

namespace shell {

void Mainclass::enterGamePage() {
  referstring();
  hideStopPanel();
  stop();
  // Whatever the activation handlers missed while they were detached, a level starts counting.
  gamePauseVar = false;
  if (plat::Clip* container = placed(*this, "cont_mc"))
    plat::rt().clock().delay(0, container, [this] { startFunc(); });
  wire(
      placed(*this, "options"), plat::EventType::Tap, "optionsFunc",
      [this](plat::Event&) { optionsFunc(); }, true);
}

void Mainclass::startFunc() {
  plat::Clip* container = placed(*this, "cont_mc");
  if (!container) return;
  std::string name = "level" + std::to_string(lev);
  plat::ClipPtr scene = plat::rt().library().create(name);
  if (!scene) {
    plat::rt().error("the game page has no level class '" + name + "'");
    return;
  }
  scene->setName(name);
  // Stored before it joins the page, so its first view script already finds itself there.
  bgClip = scene;
  container->addChild(std::move(scene));
}

}  // namespace shell
