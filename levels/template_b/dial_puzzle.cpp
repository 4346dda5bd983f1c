#include "levels/template_b/dial_puzzle.h"

#include "levels/kit/controls.h"
#include "levels/kit/dial_pieces.h"
#include "levels/template_b/scene_b.h"
#include "platform/runtime.h"

namespace levels::template_b {

DialPuzzle::DialPuzzle(const DialSetup& setup) : setup_(setup) {
  expose("armed", &armed_);
  expose("solved", &solved_);
}

plat::Clip* DialPuzzle::piece(int k) const {
  return child(setup_.stem + std::to_string(k));
}

// Every delay is bound to the puzzle: once its view is left, nothing of it acts on the level.
void DialPuzzle::addedToStage() {
  plat::rt().clock().delay(kArmMs, this, [this] { arm(); });
}

void DialPuzzle::arm() {
  if (solved_) return;
  armed_ = true;
  for (int k = 1; k <= setup_.pieces(); ++k) {
    plat::Clip* p = piece(k);
    if (!p) {
      plat::rt().error(className() + ": no piece '" + setup_.stem + std::to_string(k) + "'");
      continue;
    }
    kit::arm(*p, plat::EventType::TapDown, "dialfun",
             [this](plat::Event& ev) { dialfun(ev.currentTarget); });
  }
}

void DialPuzzle::disarm() {
  armed_ = false;
  for (int k = 1; k <= setup_.pieces(); ++k)
    if (plat::Clip* p = piece(k)) {
      kit::disarm(*p, plat::EventType::TapDown, "dialfun");
    }
}

void DialPuzzle::dialfun(plat::Clip* p) {
  if (!armed_ || !p) return;
  kit::stepDial(*p, setup_.states);
  SceneB* scene = sceneOf(this);
  if (!onTarget() || !scene || !scene->flags.holds(setup_.needs)) return;
  solved_ = true;
  disarm();
  plat::rt().clock().delay(kSolvedMs, this, [this] { afterSolution(); });
  scene->askForAdvert();
}

bool DialPuzzle::onTarget() const {
  for (const auto& solution : setup_.solutions)
    if (kit::piecesShow(*this, setup_.stem, solution)) return true;
  return false;
}

void DialPuzzle::afterSolution() {
  if (SceneB* scene = sceneOf(this)) scene->run(setup_.onSolved, *this);
}

}  // namespace levels::template_b
