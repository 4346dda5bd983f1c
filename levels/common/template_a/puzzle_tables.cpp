/*
 * Holds the puzzles' setups as function-local statics and registers clip classes that are built
 * from them. The factories and the clips refer to these setups without copying them, so a setup
 * has to outlive the library entry and every clip made from it.
 */
#include "levels/common/template_a/puzzle_tables.h"

namespace levels::template_a {

// Each row has one target per piece, within 1 and the number of states. So puz1 has three pieces
// of four states with targets 3, 3, 2, needs ph18 and sets ph19. The flag ph19 appears twice
// because puz1 and puzzle1 belong to different levels.
const std::vector<DialSetup>& dialPuzzles() {
  // class, pieces, states, targets, preconditions, solved flag, items removed, return view
  static const std::vector<DialSetup> kDials = {
      {"puz1", 3, 4, {3, 3, 2}, {"ph18"}, "ph19", {}, "s19"},
      {"puzzle1", 4, 10, {4, 6, 8, 9}, {"h12"}, "ph19", {12}, "s30"},
      {"puzzle2", 4, 10, {6, 5, 2, 10}, {"ph24"}, "ph25", {}, "s17"},
      {"puzzle3", 2, 10, {3, 2}, {"ph26", "ph27"}, "ph29", {3}, "s37"},  // item 19 goes with 3
      {"puzzle4", 4, 10, {8, 2, 7, 9}, {"ph37"}, "ph38", {}, "s41"},
      {"puzzle5", 5, 11, {7, 2, 4, 3, 6}, {"ph42"}, "ph43", {16}, "s17"},
      {"puzzle6", 4, 10, {5, 2, 6, 1}, {"h36", "ph45", "ph46"}, "ph44", {36}, "s41"},
      {"puzzle7", 4, 3, {1, 3, 2, 2}, {"h28", "ph47"}, "ph48", {28}, "s17"},
      {"puzzle8", 5, 10, {3, 2, 4, 3, 4}, {"ph49"}, "ph50", {}, "s17"},
  };
  return kDials;
}

// The match is exact; a name outside the table, puzzle9 included, gives nullptr.
const DialSetup* dialPuzzle(std::string_view className) {
  for (auto& d : dialPuzzles())
    if (d.className == className) return &d;
  return nullptr;
}

const OrderedDialSetup& orderedDialPuzzle() {
  static const OrderedDialSetup kPuzzle9{"puzzle9", 9, {5, 3, 9, 7}, "ph55", "s17"};
  return kPuzzle9;
}

// Key 12 stands twice in the sequence, which works because presses are compared by position.
const KeyboardSetup& keyboardPuzzle() {
  // w, e, l, c, o, m, e
  static const KeyboardSetup kKeyboard{
      "keyboard1", {11, 12, 28, 31, 18, 35, 12}, {"h11"}, "ph12", {11}, "s5"};
  return kKeyboard;
}

const MirrorSetup& mirrorPuzzle() {
  // Item 15 is both the precondition, through h15, and the item removed on solving.
  static const MirrorSetup kMirror{
      "r4_1761", 8,         {{1, "ph7"}, {3, "ph8"}, {5, "ph9"}, {7, "ph10"}}, {"h15"}, "ph11", 15,
      3,         "object16"};
  return kMirror;
}

// The factory captures setup by reference, here and in the three functions below, so a temporary
// must not be passed.
void registerDial(plat::Library& library, const DialSetup& setup) {
  library.registerClass(setup.className, [&setup] { return std::make_shared<DialPuzzle>(setup); });
}

void registerOrderedDial(plat::Library& library, const OrderedDialSetup& setup) {
  library.registerClass(setup.className, [&setup] { return std::make_shared<OrderedDial>(setup); });
}

void registerKeyboard(plat::Library& library, const KeyboardSetup& setup) {
  library.registerClass(setup.className,
                        [&setup] { return std::make_shared<KeyboardPuzzle>(setup); });
}

void registerMirror(plat::Library& library, const MirrorSetup& setup) {
  library.registerClass(setup.className,
                        [&setup] { return std::make_shared<MirrorPuzzle>(setup); });
}

}  // namespace levels::template_a
