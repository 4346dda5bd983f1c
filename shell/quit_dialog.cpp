// The back key and the quit dialog that stands on every page.
#include "platform/runtime.h"
#include "shell/mainclass.h"
#include "shell/wiring.h"

namespace shell {

namespace {

constexpr double kShownX = 641, kShownY = 393, kHiddenY = 1500;
constexpr double kFadeSeconds = 0.7;

}  // namespace

void Mainclass::handleKeys(plat::Key key) {
  if (key != plat::Key::Back) return;
  plat::Clip* dialog = placed(*this, "gamesClose_mc");
  if (!dialog) return;
  // A fade-out still running would otherwise hide the dialog just shown.
  plat::rt().tweens().kill(dialog);
  dialog->alpha = 1;
  dialog->visible = true;
  dialog->x = kShownX;
  dialog->y = kShownY;
  wire(placed(*dialog, "yes_btn"), plat::EventType::TapDown, "yesFunclose1",
       [this](plat::Event&) { confirmQuit(); });
  wire(placed(*dialog, "no_btn"), plat::EventType::TapDown, "noFunclose1",
       [this](plat::Event&) { noFunclose1(); });
}

void Mainclass::confirmQuit() {
  stopAllSound();
  plat::rt().lifecycle().exit();
}

void Mainclass::noFunclose1() {
  plat::Clip* dialog = placed(*this, "gamesClose_mc");
  if (!dialog) return;
  plat::Handle<plat::Clip> faded(dialog);
  plat::rt().tweens().to(dialog, kFadeSeconds, {{plat::Prop::Alpha, 0}}, [faded] {
    if (plat::Clip* d = faded.get()) {
      d->visible = false;
      d->y = kHiddenY;
    }
  });
}

}  // namespace shell
