/*
 * Takes a puzzle of numbered pieces from its arrival on the stage to its outcome. A short delay
 * arms the pieces; each tap then advances one and compares them all with their targets. A match
 * disarms them and schedules the outcome, which acts on the scene's flags and view. Taps count
 * only while the puzzle is armed, and a solved one does not arm again.
 */
#include "levels/common/template_b/dial_puzzle.h"

#include "levels/common/template_b/scene_b.h"
#include "levels/common/template_b/shell_calls.h"
#include "platform/runtime.h"

namespace levels::template_b {

// The spec is kept by reference and must outlive the puzzle.
DialPuzzle::DialPuzzle(const DialSpec& params) : params_(params) {
  expose("armed", &armed_);
  expose("solved", &solved_);
}

plat::Clip* DialPuzzle::piece(int k) const {
  return child(params_.stem + std::to_string(k));
}

// Every delay is bound to the puzzle: once its view is left, nothing of it acts on the level.
void DialPuzzle::addedToStage() {
  plat::rt().clock().delay(kArmMs, this, [this] { arm(); });
}

void DialPuzzle::arm() {
  if (solved_) return;
  armed_ = true;
  for (int k = 1; k <= static_cast<int>(params_.targets.size()); ++k) {
    plat::Clip* p = piece(k);
    if (!p) {
      plat::rt().error(className() + ": no piece '" + params_.stem + std::to_string(k) + "'");
      continue;
    }
    p->buttonMode = true;
    p->on(plat::EventType::TapDown, "dialfun",
          [this](plat::Event& ev) { dialfun(ev.currentTarget); });
  }
}

void DialPuzzle::disarm() {
  armed_ = false;
  for (int k = 1; k <= static_cast<int>(params_.targets.size()); ++k)
    if (plat::Clip* p = piece(k)) {
      p->buttonMode = false;
      p->off(plat::EventType::TapDown, "dialfun");
    }
}

void DialPuzzle::dialfun(plat::Clip* p) {
  if (!armed_ || !p) return;
  // With 4 states, a piece at 3 goes to 4 and one at 4 returns to 1.
  if (p->currentState() < params_.states)
    p->gotoAndStop(p->currentState() + 1);
  else
    p->gotoAndStop(1);
  SceneB* scene = SceneB::of(this);
  // The needs are read only on a tap, so pieces lined up before they hold must be brought to their
  // targets again.
  if (!onTarget() || !scene || !scene->flags.holds(params_.needs)) return;
  solved_ = true;
  // Disarming at once keeps taps during the delay from moving pieces or scheduling a second
  // outcome.
  disarm();
  plat::rt().clock().delay(kSolvedMs, this, [this] { afterSolution(); });
  shell_calls::interAdFun();
}

bool DialPuzzle::onTarget() const {
  for (int k = 1; k <= static_cast<int>(params_.targets.size()); ++k) {
    plat::Clip* p = piece(k);
    // Pieces count from 1 and targets from 0; a missing piece keeps the puzzle unsolved.
    if (!p || p->currentState() != params_.targets[static_cast<std::size_t>(k - 1)]) return false;
  }
  return true;
}

void DialPuzzle::afterSolution() {
  SceneB* scene = SceneB::of(this);
  if (!scene) return;
  plat::ClipPtr keep = shared_from_this();  // the view change below removes the puzzle
  scene->flags.set(params_.sets);
  if (!params_.clueRemoval.empty()) scene->clueRemoval(params_.clueRemoval);
  // When a child is named, the puzzle's view stays open to show it, and the scene does not go
  // back.
  if (!params_.childToState2.empty()) {
    if (plat::Clip* c = child(params_.childToState2)) c->gotoAndStop(2);
    return;
  }
  scene->changeView(params_.backTo);
}

}  // namespace levels::template_b
