#include "levels/level2/level2.h"

namespace levels::level2 {

// The close-up that hotspot "hit" N of each main view opens.
std::vector<ta::MainView> mainViews() {
  ta::MainView pg1{"pg1", "startfun1", {}, true};
  pg1.closeUps = {{1, "s11"},  {2, "s8"},   {3, "s12"}, {4, "s50"}, {5, "s38"},
                  {6, "s15"},  {7, "s4"},   {8, "s25"}, {9, "s3"},  {10, "s39"},
                  {11, "s13"}, {12, "s26"}, {13, "s29"}};
  // Hotspot 7 is also in the list above: it opens "s4" until ph12 is set and "s5" from then on.
  pg1.onceFlagged = {{7, "ph12", "s5"}};  // the keyboard solved
  pg1.arrows = {{"backbutton", "backfunc", "pg2"}};
  ta::MainView pg2{"pg2", "startfun2", {}, false};
  pg2.closeUps = {{1, "s23"}, {2, "s2"},  {3, "s14"}, {4, "s1"},   {5, "s47"}, {6, "s7"},
                  {7, "s20"}, {8, "s10"}, {9, "s9"},  {10, "s27"}, {11, "s41"}};
  pg2.arrows = {{"pre_btn", "prefunc", "pg1"}, {"pre_btn1", "prefunc1", "pg3"}};
  ta::MainView pg3{"pg3", "startfun3", {}, false};
  pg3.closeUps = {{1, "s28"},  {2, "s35"},  {3, "s36"}, {4, "s37"}, {5, "s6"},
                  {6, "s16"},  {7, "s18"},  {8, "s17"}, {9, "s21"}, {10, "s24"},
                  {11, "s44"}, {12, "s22"}, {13, "s48"}};
  pg3.arrows = {{"pre_btn", "prefunc2", "pg2"}};
  return {pg1, pg2, pg3};
}

// Hotspots inside close-ups; "s30" and "s38" opened from "s50" lead back to it.
std::vector<ta::SubHotspot> subHotspots() {
  // The optional fourth name is the view to go back to. It matters for "s38", which hotspot 5 of
  // "pg1" opens as well, so its way back depends on where it was opened.
  return {
      {"s50", "hit1s50", "s30", "s50"}, {"s50", "hit2s50", "s38", "s50"},
      {"s30", "hits30", "s31", "pg1"},  {"s41", "hit1s41", "s42"},
      {"s41", "hit2s41", "s43"},        {"s17", "hit1s17", "s32"},
      {"s17", "hit2s17", "s33"},        {"s17", "hit3s17", "s46"},
      {"s17", "hit4s17", "s45"},        {"s17", "hit5s17", "s34"},
      {"s37", "hits37", "s40"},         {"s48", "doorhit", "s49"},
  };
}

}  // namespace levels::level2
