#include "levels/level1/level1.h"

namespace levels::level1 {

using ta::alphaTo;
using ta::arm;
using ta::hide;
using ta::pickup;
using ta::setFlag;
using ta::toState;

namespace {

std::string flagName(int n) {
  return "ph" + std::to_string(n);
}

// Peg K of a key board (main view or "s21") shows state K + 1 once its flag ph(24 + K) is set.
std::vector<ta::Rule> pegStates(const std::string& board) {
  // With k = 3 on "keyPuzzle_mc", the peg "keyPuzzle_mc.p3" goes to state 4 once ph27 is set; the
  // six pegs take ph25 to ph30.
  std::vector<ta::Rule> r;
  for (int k = 1; k <= 6; ++k)
    r.push_back(toState(board + ".p" + std::to_string(k), k + 1, {flagName(24 + k)}));
  return r;
}

// Sofa slot markers at alpha 1 for each filled slot, while the sofa is not yet open.
std::vector<ta::Rule> filledSlots(const std::string& stem) {
  std::vector<ta::Rule> r;
  for (int k = 1; k <= 4; ++k)
    r.push_back(alphaTo(stem + "s" + std::to_string(k), 1, {flagName(19 + k), "!ph24"}));
  return r;
}

// Appends b to its own copy of a, so a's rules stay first and the caller must assign the result to
// extend its list.
std::vector<ta::Rule> joined(std::vector<ta::Rule> a, const std::vector<ta::Rule>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// What each view's script does on every entry, beyond the template's own steps.
std::vector<ta::View> views() {
  std::vector<ta::Rule> pg1 = {
      hide("object8", {"n8"}),          hide("object2", {"n2"}),
      toState("bag", 5, {"ph3"}),       toState("ob13", 5, {"ph2"}),
      toState("board1", 5, {"ph4"}),    toState("lamp_mc", 3, {"ph5"}),
      toState("lamp_mc", 5, {"ph6"}),   toState("mirror", 3, {"ph11"}),
      hide("object4", {"n4"}),          toState("pet1", 2, {"ph13"}),
      toState("draw1", 2, {"ph16"}),    toState("board1.ans_mc", 3, {"ph17"}),
      toState("box1_mc", 3, {"ph19"}),  hide("object6", {"n6"}),
      toState("shoba_mc", 3, {"ph24"}),
  };
  pg1 = joined(pg1, pegStates("keyPuzzle_mc"));
  pg1 = joined(pg1, {toState("keyPuzzle_mc", 3, {"ph31"}), hide("ob6", {"n3"}),
                     hide("dustBin_mc.ob4", {"n5"})});
  // These rules need ph24 unset, while state 3 of shoba_mc above needs it set, so the two never
  // hold together.
  pg1 = joined(pg1, filledSlots("shoba_mc."));
  pg1 = joined(pg1, {
                        toState("screen1", 3, {"ph32"}),
                        // The hat and the small sofa follow their close-ups too.
                        toState("hat", 2, {"ph12"}),
                        toState("soba", 4, {"ph15"}),
                    });

  std::vector<ta::Rule> s20 = {hide("hits20", {"ph24"}), toState("bigsoba", 3, {"ph24"})};
  s20 = joined(s20, filledSlots("bigsoba."));

  std::vector<ta::Rule> s21;
  for (int k = 1; k <= 6; ++k)
    s21.push_back(arm("keyPuzzle_mc.p" + std::to_string(k), "p" + std::to_string(k) + "fun"));
  s21 = joined(s21, pegStates("keyPuzzle_mc"));
  s21.push_back(toState("keyPuzzle_mc", 3, {"ph31"}));

  std::vector<ta::Rule> s25;
  for (int k = 1; k <= 4; ++k)
    s25.push_back(arm("s" + std::to_string(k), "s" + std::to_string(k) + "func"));
  s25 = joined(s25, filledSlots(""));

  // Where one clip has several rules, the later stage is listed last: with ph13 and ph14 both set,
  // rules applied in list order leave drawer_mc of "s12" in state 3, not 2.
  return {
      {"pg1", pg1},
      {"s1", {toState("screen_mc", 2, {"ph1"}), hide("object8", {"n8"})}},
      {"s2", {pickup("object2")}},
      {"s3", {pickup("object8")}},
      {"s4", {toState("flowerPot_mc", 5, {"ph2"})}},
      {"s5", {toState("bag2_mc", 5, {"ph3"})}},
      {"s6", {toState("board_mc", 5, {"ph4"})}},
      {"s7", {pickup("object5")}},
      {"s8", {toState("lamp_mc", 3, {"ph5"}), toState("lamp_mc", 5, {"ph6"})}},
      {"s9", {toState("mirror_mc", 3, {"ph11"})}},
      {"s10", {pickup("object4")}},
      {"s11", {arm("hat_mc", "hat_mcfunc"), toState("hat_mc", 2, {"ph12"})}},
      {"s12",
       {arm("drawer_mc", "drawer_mcfun"), toState("drawer_mc", 2, {"ph13"}),
        toState("drawer_mc", 3, {"ph14"})}},
      {"s13", {pickup("object3")}},
      {"s14", {arm("soba_mc", "soba_mcfun"), toState("soba_mc", 4, {"ph15"})}},
      {"s15", {pickup("towel_mc.object10")}},
      {"s16", {arm("table1_mc.table2_mc.drw1", "drwfun"), toState("table1_mc", 2, {"ph16"})}},
      {"s17", {arm("hole_mc.box", "hole_mcfun"), toState("hole_mc", 4, {"ph17"})}},
      {"s18", {setFlag("ph18")}},
      {"s19", {pickup("object6"), toState("puzzle1_mc", 3, {"ph19"}), hide("hits19", {"ph19"})}},
      {"s20", s20},
      {"s21", s21},
      {"s22", {arm("door_mc.key", "door_mcfun"), toState("door_mc", 3, {"ph32"})}},
      {"s24", {}},  // the dial puzzle runs its own script
      {"s25", s25},
      {"endpage", {}},
  };
}

}  // namespace levels::level1
