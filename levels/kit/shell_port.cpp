#include "levels/kit/shell_port.h"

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
  if (shell::Mainclass* m = shell::findMainclass()) m->stopLevelInterval(level);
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
  if (shell::Mainclass* m = shell::findMainclass()) m->muteMusic();
}

void unmuteMusic() {
  if (shell::Mainclass* m = shell::findMainclass()) m->unmuteMusic();
}

void stopAllSound() {
  if (shell::Mainclass* m = shell::findMainclass()) m->stopAllSound();
}

}  // namespace levels::kit::shell_port
