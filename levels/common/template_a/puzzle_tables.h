#pragma once
// The twelve puzzles of the first template's two levels as data: ten dials (`puz1` in level
// one, `puzzle1` .. `puzzle9` in level two), level two's keyboard and level one's mirror. Each
// level registers the classes it places.
#include <string_view>
#include <vector>

#include "levels/common/template_a/dial_puzzle.h"
#include "levels/common/template_a/keyboard_puzzle.h"
#include "levels/common/template_a/mirror_puzzle.h"
#include "levels/common/template_a/ordered_dial.h"
#include "platform/library.h"

namespace levels::template_a {

const std::vector<DialSetup>& dialPuzzles();  // `puz1`, `puzzle1` .. `puzzle8`
const DialSetup* dialPuzzle(std::string_view className);
const OrderedDialSetup& orderedDialPuzzle();  // `puzzle9`
const KeyboardSetup& keyboardPuzzle();        // `keyboard1`
const MirrorSetup& mirrorPuzzle();            // `r4_1761`

// Registers the C++ class of a puzzle under its class name.
void registerDial(plat::Library& library, const DialSetup& setup);
void registerOrderedDial(plat::Library& library, const OrderedDialSetup& setup);
void registerKeyboard(plat::Library& library, const KeyboardSetup& setup);
void registerMirror(plat::Library& library, const MirrorSetup& setup);

}  // namespace levels::template_a
