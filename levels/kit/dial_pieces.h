#pragma once
// What every dial of both templates does with its pieces: a tap steps a piece on, from the last
// state back to the first, and the dial stands solved when its pieces show a given set of
// states.
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"

namespace levels::kit {

// The piece's next state; after the last of `states`, the first.
inline void stepDial(plat::Clip& piece, int states) {
  piece.gotoAndStop(piece.currentState() >= states ? 1 : piece.currentState() + 1);
}

// Whether the pieces stem1 .. stemN of `dial` show `states`, piece k at entry k-1; a missing
// piece shows nothing.
inline bool piecesShow(const plat::Clip& dial, std::string_view stem,
                       const std::vector<int>& states) {
  for (std::size_t k = 0; k < states.size(); ++k) {
    plat::Clip* p = dial.child(std::string(stem) + std::to_string(k + 1));
    if (!p || p->currentState() != states[k]) return false;
  }
  return true;
}

}  // namespace levels::kit
