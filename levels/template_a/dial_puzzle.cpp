#include "levels/template_a/dial_puzzle.h"

#include "levels/kit/dial_pieces.h"
#include "levels/template_a/dial_arming.h"
#include "levels/template_a/scene_a.h"
#include "platform/runtime.h"

namespace levels::template_a {

DialPuzzle::DialPuzzle(const DialSetup& setup) : setup_(setup) {}

void DialPuzzle::addedToStage() {
  armDialLater(*this, setup_.solvedFlag, [this] { arm(); });
}

void DialPuzzle::arm() {
  for (int k = 1; k <= setup_.pieces; ++k)
    if (plat::Clip* p = piece(k)) armPiece(*p, [this](plat::Clip& tapped) { turn(tapped); });
}

void DialPuzzle::disarm() {
  for (int k = 1; k <= setup_.pieces; ++k)
    if (plat::Clip* p = piece(k)) disarmPiece(*p);
}

bool DialPuzzle::onTarget() const {
  return kit::piecesShow(*this, "s", setup_.solution);
}

void DialPuzzle::turn(plat::Clip& p) {
  kit::stepDial(p, setup_.states);
  SceneA* scene = sceneOf(this);
  if (!scene || !onTarget() || !scene->holds(setup_.needs)) return;
  disarm();
  scene->askForAdvert();
  // `out1fun3`, bound to the scene rather than the puzzle: when the player has left the
  // puzzle's view in the meantime it still sets the flag and takes the item, but leaves the
  // player on the view they went to.
  const DialSetup* setup = &setup_;
  std::string view = scene->currentLabel();
  plat::rt().clock().delay(kSuccessMs, scene, [s = scene, setup, view] {
    bool* solved = s->flag(setup->solvedFlag);
    if (!solved || *solved) return;
    *solved = true;
    for (int item : setup->removes) s->removeItem(item);
    s->returnFrom(view, setup->returnView);
  });
}

}  // namespace levels::template_a
