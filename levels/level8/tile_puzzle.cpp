#include "levels/level8/tile_puzzle.h"

#include <string>

#include "levels/kit/controls.h"
#include "levels/template_b/scene_port.h"
#include "platform/runtime.h"

namespace levels::level8 {

using template_b::portOf;
using template_b::ScenePort;

namespace {

// The tile picked by a swap's first tap shows its frame `picked` until the second tap: a
// picture alone, which the puzzle never reads.
void showPicked(plat::Clip* tile, bool shown) {
  if (plat::Clip* mark = tile->child("picked")) mark->visible = shown;
}

}  // namespace

TilePuzzle::TilePuzzle() {
  expose("count", &taps_);
  expose("solved", &solved_);
}

plat::Clip* TilePuzzle::tile(int k) const {
  return child("g" + std::to_string(k));
}

void TilePuzzle::addedToStage() {
  for (int k = 1; k <= kTiles; ++k) {
    plat::Clip* t = tile(k);
    if (!t) {
      plat::rt().error("boardpuz: no tile 'g" + std::to_string(k) + "'");
      continue;
    }
    t->gotoAndStop(kTiles + 1 - k);
    kit::arm(*t, plat::EventType::TapDown, "tilefun", [this, k](plat::Event&) { tap(k); });
  }
}

void TilePuzzle::tap(int k) {
  if (solved_) return;
  plat::Clip* t = tile(k);
  if (!t) return;
  if (++taps_ == 1) {
    first_ = k;
    firstState_ = t->currentState();
    showPicked(t, true);
  } else {
    taps_ = 0;
    if (plat::Clip* first = tile(first_)) {
      showPicked(first, false);
      first->gotoAndStop(t->currentState());
    }
    t->gotoAndStop(firstState_);
  }
  if (!inOrder()) return;
  solved_ = true;
  disarm();
  ScenePort* port = portOf(this);
  if (!port) return;
  // Bound to the puzzle: a board left within the 300 ms shows its tiles again on return.
  plat::rt().clock().delay(kSolvedMs, this, [this] {
    ScenePort* p = portOf(this);
    if (!p) return;
    p->setFlag("open1");
    if (plat::Clip* board = p->part("board")) board->gotoAndStop(6);
  });
  port->askAdvert();
}

bool TilePuzzle::inOrder() const {
  for (int k = 1; k <= kTiles; ++k) {
    plat::Clip* t = tile(k);
    if (!t || t->currentState() != k) return false;
  }
  return true;
}

void TilePuzzle::disarm() {
  for (int k = 1; k <= kTiles; ++k)
    if (plat::Clip* t = tile(k)) {
      kit::disarm(*t, plat::EventType::TapDown, "tilefun");
    }
}

}  // namespace levels::level8
