#include "levels/level1/level1.h"

namespace levels::level1 {

using ta::hide;

// The main view's copies of the close-ups' clips: sent to the state their original has
// reached, each hides its picture of the item once the item has been picked up. The copies of
// the hat, the small sofa and the drawer ("hat", "soba", "pet1") hide theirs in the same way.
std::vector<ta::ClipScript> copyScripts() {
  return {
      {"l1_bag_copy", {{5, {hide("obj14", {"n13"})}}}},
      {"l1_pot_copy", {{5, {hide("object12", {"n12"})}}}},
      {"l1_board_copy", {{5, {hide("grball", {"n14"})}}}},
      {"l1_lamp_copy", {{5, {hide("object15", {"n15"})}}}},
      {"l1_mirror_copy", {{3, {hide("obj22", {"n16"})}}}},
      {"l1_table_copy", {{2, {hide("obj11", {"n11"})}}}},
      {"l1_box_copy", {{3, {hide("ob20", {"n17"})}}}},
      {"l1_big_sofa_copy", {{3, {hide("ob21", {"n20"})}}}},
      {"l1_key_board_copy", {{3, {hide("ite23", {"n21"})}}}},
      {"l1_hat_copy", {{2, {hide("obj9", {"n9"})}}}},
      {"l1_sofa_copy", {{4, {hide("ob16", {"n18"}), hide("stic", {"n18"})}}}},
      {"l1_drawer_copy", {{2, {hide("bags", {"ph14"})}}}},
  };
}

}  // namespace levels::level1
