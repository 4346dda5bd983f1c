/*
 * Forwards a level's requests to the shell's document object. It is looked up again on every call
 * and never stored, so a scene can run without one.
 */
#include "levels/common/template_b/shell_calls.h"

#include "shell/mainclass.h"

namespace levels::template_b::shell_calls {

void showOphide(bool shown) {
  // The cover is tested separately from the document object; if either is absent, nothing changes.
  if (shell::Mainclass* m = shell::findMainclass())
    if (plat::Clip* cover = m->ophide()) cover->visible = shown;
}

void startLevelInterval(int level) {
  if (shell::Mainclass* m = shell::findMainclass()) m->startLevelInterval(level);
}

void interAdFun() {
  if (shell::Mainclass* m = shell::findMainclass()) m->interAdFun();
}

void hideOptions() {
  // The button may be absent even when the document object exists.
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

}  // namespace levels::template_b::shell_calls
