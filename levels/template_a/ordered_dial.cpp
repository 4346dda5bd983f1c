#include "levels/template_a/ordered_dial.h"

#include "levels/kit/dial_pieces.h"
#include "levels/template_a/dial_arming.h"
#include "levels/template_a/scene_a.h"
#include "platform/runtime.h"

namespace levels::template_a {

OrderedDial::OrderedDial(const OrderedDialSetup& setup) : setup_(setup) {
  expose("count", count_.get());
}

void OrderedDial::addedToStage() {
  armDialLater(*this, setup_.solvedFlag, [this] {
    if (plat::Clip* p = child("s1")) armPiece(*p, [this](plat::Clip& tapped) { turn(tapped); });
  });
}

void OrderedDial::turn(plat::Clip& piece) {
  kit::stepDial(piece, setup_.states);
  int& count = *count_;
  if (count >= static_cast<int>(setup_.sequence.size()) ||
      piece.currentState() != setup_.sequence[static_cast<std::size_t>(count)])
    return;
  ++count;
  SceneA* scene = sceneOf(this);
  if (!scene) return;
  plat::Handle<plat::Clip> pieceHandle(&piece);
  std::shared_ptr<int> counted = count_;
  const OrderedDialSetup* setup = &setup_;
  std::string view = scene->currentLabel();
  // Both steps are bound to the scene, not to the dial: a late success still counts.
  auto outdigit = [s = scene, pieceHandle, counted, setup, view] {
    if (*counted != static_cast<int>(setup->sequence.size())) return;
    bool* solved = s->flag(setup->solvedFlag);
    if (!solved || *solved) return;  // an earlier counted tap's step has solved it already
    if (plat::Clip* p = pieceHandle.get()) disarmPiece(*p);
    *solved = true;
    s->returnFrom(view, setup->returnView);
    s->askForAdvert();
  };
  plat::rt().clock().delay(kFirstStepMs, scene, [scene, outdigit] {
    plat::rt().clock().delay(kSecondStepMs, scene, outdigit);
  });
}

}  // namespace levels::template_a
