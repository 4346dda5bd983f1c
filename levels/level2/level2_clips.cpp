#include "levels/level2/level2.h"

namespace levels::level2 {

using ta::arm;
using ta::hide;
using ta::pickup;
using ta::toState;

// Level two's containers, their display twins and the scene clips with controls of their own.
// Each arms its control in one state and its pickups in its open state, every time it enters
// them.
std::vector<ta::ClipScript> clipScripts() {
  return {
      // Containers: closed in state 1, open in the state whose pickups they offer.
      {"l2_vupo__copy_728", {{2, {pickup("object20")}}}},
      {"l2_fup_h_copy7_1274", {{3, {pickup("object23")}}}},
      {"l2_fup_h_copy10_1402", {{2, {pickup("object22")}}}},
      {"l2_fup_h_copy11_1281", {{2, {pickup("object13")}}}},
      {"l2_fup_h_copy13_1404", {{2, {pickup("object15")}}}},
      {"l2_fup_h_copy4_1283", {{2, {pickup("object21"), pickup("ball14")}}}},
      {"l2_fup_h_copy5_1277", {{2, {pickup("ball15"), pickup("object36")}}}},
      {"l2_gbijp_734", {{2, {pickup("object17")}}}},
      {"l2_gviuvp_copy_1176", {{2, {pickup("object24")}}}},
      {"l2_vipu___1294", {{2, {pickup("object26")}}}},
      {"l2_cgyifg_722", {{2, {pickup("ball12")}}}},
      // Display twins: the open container's picture, its item gone once taken.
      {"l2_vupo__copy_1451", {{2, {hide("object20", {"n20"})}}}},
      {"l2_fup_h__1276", {{2, {hide("object22", {"n22"})}}}},
      {"l2_fup_h_copy14_1284", {{2, {hide("object15", {"n15"})}}}},
      {"l2_gbijp_1449", {{2, {hide("object17", {"n17"})}}}},
      // Scene clips with controls.
      {"l2_fcop_742", {{1, {arm("doordrw", "doordrwfun")}}, {2, {pickup("ball4")}}}},
      {"l2_uoil_1220", {{2, {pickup("ball7")}}}},
      {"l2_up_copy2_1193", {{1, {arm("bean", "beanfunc")}}, {4, {pickup("object27")}}}},
      {"l2_uou_1223", {{3, {toState("", 4, {"ph58"})}}, {4, {pickup("object33")}}}},
      {"l2_gviuvp__1182",
       {{2, {pickup("object31"), arm("closebox", "closeboxfun"), toState("", 3, {"ph56"})}}}},
      {"l2_kl_1218", {{1, {arm("windo1", "windo1func")}}}},
      {"l2_vipb__796", {{2, {arm("nextpg", "nextpgfun")}}}},
      // The ball table and the exit door (the red balls are the ball table's own handler).
      {"l2_cuiogo_1312",
       {{1,
         {arm("red", "redfun"), arm("black", "blackfun"), arm("pink", "pinkfunc"),
          arm("blue", "bluefunc"), arm("brown", "brownfunc"), arm("yellow", "yellowfun"),
          arm("green", "greenfunc")}},
        {2, {arm("stick", "stickfun"), toState("", 7, {"ph58"})}}}},
      {"l2_viopcopy5_1446", {{1, {arm("keyhole", "keyholefun")}}, {2, {arm("key", "keyfunc")}}}},
      // The code lock: the keys serve the first code in state 1 and the second in state 4.
      {"l2_box_862",
       {{1,
         {arm("n0", "buttonfun"), arm("n1", "buttonfun"), arm("n2", "buttonfun"),
          arm("n3", "buttonfun"), arm("n4", "buttonfun"), arm("n5", "buttonfun"),
          arm("n6", "buttonfun"), arm("n7", "buttonfun"), arm("n8", "buttonfun"),
          arm("n9", "buttonfun"), arm("clear_mc", "clearfun"), arm("swipe", "swipefun")}},
        {4,
         {arm("n0", "buttonfun1"), arm("n1", "buttonfun1"), arm("n2", "buttonfun1"),
          arm("n3", "buttonfun1"), arm("n4", "buttonfun1"), arm("n5", "buttonfun1"),
          arm("n6", "buttonfun1"), arm("n7", "buttonfun1"), arm("n8", "buttonfun1"),
          arm("n9", "buttonfun1"), arm("clear_mc", "clearfun1"), toState("", 5, {"ph23"})}}}},
  };
}

}  // namespace levels::level2
