#include "levels/kit/shell_port.h"

#include "platform/runtime.h"
#include "shell/mainclass.h"

namespace levels::kit::shell_port {

void showOphide(bool shown) {
  if (shell::Mainclass* m = shell::findMainclass())
    if (plat::Clip* cover = m->ophide()) cover->visible = shown;
}

void startLevelInterval(int level) {
  if (shell::Mainclass* m = shell::findMainclass()) m->startLevelInterval(level);
}

void stopLevelInterval(int level) {
  if (shell::Mainclass* m = shell::findMainclass()) {
    plat::rt().clock().clear(m->tId(level));
    m->setTId(level, 0);
  }
}

void interAdFun() {
  if (shell::Mainclass* m = shell::findMainclass()) m->interAdFun();
}

void hideOptions() {
  if (shell::Mainclass* m = shell::findMainclass())
    if (plat::Clip* button = m->options()) button->visible = false;
}

void incFunc() {
  if (shell::Mainclass* m = shell::findMainclass()) m->incFunc();
}

void scoreFunc(int level) {
  if (shell::Mainclass* m = shell::findMainclass()) m->scoreFunc(level);
}

void pageFromLevel(const plat::Clip* scene, std::string_view page) {
  if (shell::Mainclass* m = shell::findMainclass()) m->pageFromLevel(scene, page);
}

void gotoPage(std::string_view page) {
  if (shell::Mainclass* m = shell::findMainclass()) m->gotoPage(page);
}

void muteMusic() {
  if (shell::Mainclass* m = shell::findMainclass()) {
    m->pauseSoundVar = true;
    m->stopAllSound();
    m->soundVar = true;
  }
}

void unmuteMusic() {
  if (shell::Mainclass* m = shell::findMainclass()) {
    m->pauseSoundVar = false;
    // The shell's own toggle may have started the track meanwhile: one copy only.
    m->stopAllSound();
    m->startMusic();
    m->soundVar = false;
  }
}

void stopAllSound() {
  if (shell::Mainclass* m = shell::findMainclass()) m->stopAllSound();
}

}  // namespace levels::kit::shell_port
