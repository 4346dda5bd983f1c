#include "levels/level1/level1.h"

namespace levels::level1 {

using ta::arm;
using ta::pickup;

// The clips of level one's close-ups and item panels: each arms its control in one state and
// its pickup in its open state, every time it enters them.
std::vector<ta::ClipScript> clipScripts() {
  return {
      // Pickup holders the level opens.
      {"l1_hat", {{2, {pickup("object9")}}}},
      {"l1_drawer", {{2, {arm("bag1_mc", "bagfun")}}, {3, {pickup("object1")}}}},
      {"l1_sofa", {{4, {pickup("object18")}}}},
      {"l1_table", {{2, {pickup("object11")}}}},
      {"l1_puzzle_box", {{3, {pickup("object17")}}}},
      {"l1_big_sofa", {{3, {pickup("object20")}}}},
      {"l1_key_board", {{3, {pickup("object21")}}}},
      // Clips with controls of their own.
      {"l1_screen", {{1, {arm("screen_mc", "screenfun")}}, {2, {pickup("object7")}}}},
      {"l1_flower_pot", {{1, {arm("vase", "vasefun")}}, {5, {pickup("object12")}}}},
      {"l1_bag", {{1, {arm("bag_mc", "bag_mcfunc")}}, {5, {pickup("object13")}}}},
      {"l1_board", {{1, {arm("door1", "door1func")}}, {5, {pickup("object14")}}}},
      {"l1_lamp",
       {{1, {arm("lamp_btn", "lamp_btnfun")}},
        {3, {arm("lamp_mc1", "lamp_mc1fun")}},
        {5, {pickup("object15")}}}},
      {"l1_door", {{3, {arm("openfun", "openfun")}}}},
      // Item panels: each keeps its content's state for the life of the scene.
      {"l1_panel1", {{1, {arm("paper1_mc", "paperfun")}}}},
      {"l1_panel2", {{1, {pickup("object22")}}}},
      {"l1_panel4", {{1, {arm("ring_mc", "ringfun")}}, {5, {pickup("object19")}}}},
  };
}

}  // namespace levels::level1
