#pragma once
// What the first template's dials share: a dial is made afresh at each entry of its view and
// arms 300 ms later unless its level has been solved; an armed piece is a button whose tap
// (`clik_fun3`) steps it on (kit::stepDial).
#include <functional>
#include <string>

#include "platform/clip.h"

namespace levels::template_a {

inline constexpr int kDialArmMs = 300;

// Calls arm kDialArmMs from now, bound to the dial (a dial whose view has been left never
// arms), while the dial is inside a scene whose solved flag is still unset.
void armDialLater(plat::Clip& dial, std::string solvedFlag, std::function<void()> arm);
// The piece as a button whose every tap calls turn with it.
void armPiece(plat::Clip& piece, std::function<void(plat::Clip&)> turn);
void disarmPiece(plat::Clip& piece);

}  // namespace levels::template_a
