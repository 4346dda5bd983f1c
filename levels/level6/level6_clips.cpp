// The state scripts of level six's placed clips, by library symbol. Paths are below the clip.
#include <string>

#include "levels/level6/level6.h"

namespace levels::level6 {

using namespace template_b;

namespace {

constexpr int kStepMs = 400;  // the keyed cube and the door up close

// A switch lamp: on stage once its socket is filled, lit by its pull switch; a lamp already lit
// goes on to its light at once.
ClipScript switchLamp(const char* symbol, const char* pull, const char* socket, const char* lit) {
  return {symbol,
          {{2,
            {control(pull, {setFlag(lit, {socket}), toState("", 3, {socket})}),
             toState("", 3, {lit})}}}};
}

// A lamp's display twin shows only whether it is lit.
ClipScript lampTwin(const char* symbol, const char* lit) {
  return {symbol, {{2, {toState("", 3, {lit})}}}};
}

// The fuse board: open, it takes item 5 on its target and shows the fuses placed so far. Form A
// takes its target away with the fourth fuse; form B keeps it.
ClipScript fuseBoard(const char* symbol, bool hidesTarget) {
  std::vector<Action> open = {target("hitstobj2")};
  for (int k = 1; k <= 4; ++k)
    open.push_back(toState("d" + std::to_string(k), 2, {"use" + std::to_string(k + 4)}));
  if (hidesTarget) open.push_back(hide("hitstobj2", {"use8"}));
  return {symbol, {{2, open}}};
}

// A container of a piece of item 4 and a piece of item 5.
ClipScript pieceContainer(const char* symbol, int four, int five, int open = 2) {
  return {symbol,
          {{open,
            {countedPickup("thing" + std::to_string(four), 2),
             countedPickup("thing" + std::to_string(five), 3)}}}};
}

// A clip that steps on by itself and then brings the scene to `to`.
ClipScript stepping(const char* symbol, const char* to) {
  return {symbol, {{2, {stepOn(kStepMs)}}, {3, {after(kStepMs, {view(to)})}}}};
}

}  // namespace

std::vector<ClipScript> clips() {
  return {
      // The two clue panels: their switches reveal the clue and stay armed.
      {"adsegcopy_208", {{1, {control("ophit", {setFlag("open8"), toState("gh1", 2)})}}}},
      {"qwear_213", {{1, {control("oh", {setFlag("open7"), toState("gh", 2)})}}}},
      switchLamp("mnmnmn_159", "pr4", "use9", "open12"),
      switchLamp("sgtdfju_235", "pr2", "use10", "open13"),
      switchLamp("waedy_236", "pr3", "use11", "open14"),
      switchLamp("dgtfj_237", "pr4", "use12", "open15"),
      lampTwin("bulp3copy5_150", "open12"),
      lampTwin("bulp3copy6_143", "open13"),
      lampTwin("bulp3copy7_137", "open14"),
      lampTwin("bulp3copy8_128", "open15"),
      fuseBoard("gftjy_234", true),
      fuseBoard("vxcvxvncmvc_158", false),
      // The containers of the cupboard, the table and the chest.
      pieceContainer("vxcvnxmnvcvcopy3_246", 11, 1),
      {"dtgrfj_242", {{2, {hide("thing11", {"t11"}), hide("thing1", {"q1"})}}}},
      pieceContainer("hfgk_116", 12, 2),
      pieceContainer("fcop_249", 13, 3),
      {"dasg_229", {{2, {pickup("thing7")}}}},
      // The chest's locked drawer, opened by item 7 straight to its last state.
      pieceContainer("fcopcopy_103", 14, 4, 4),
      // The wooden box of item 6 and its twin.
      {"vxcmvnxcvcopy4_257", {{2, {pickup("thing6")}}}},
      {"vxcmvnxcv_91", {{2, {picture("thing6")}}}},
      {"xcvmxnvxcv_123",
       {{1, {control("op1", {setFlag("open9"), toState("", 2)})}},
        {2, {control("zss1", {view("zoom2")})}}}},
      {"ltable_76", {{1, {control("op2", {setFlag("open10"), toState("", 2)})}}}},
      stepping("fcopcopy4_262", "zoom13"),
      // The exit door pair: the door up close steps and goes to "zoom22", whose door ends the
      // level.
      stepping("viopcopy2_259", "zoom22"),
      {"viopcopy_67", {{4, {completion()}}}},
  };
}

}  // namespace levels::level6
