#include "levels/level2/level2.h"

namespace levels::level2 {

using ta::arm;
using ta::pickup;

namespace {

// A content turned step by step: state K arms control K only, state count + 1 offers last.
ta::ClipScript inOrder(const std::string& symbol, const std::string& stem, int count,
                       const std::string& last) {
  ta::ClipScript s{symbol, {}};
  for (int k = 1; k <= count; ++k)
    s.states.push_back({k, {arm(stem + std::to_string(k), stem + std::to_string(k) + "fun")}});
  s.states.push_back({count + 1, {pickup(last)}});
  return s;
}

}  // namespace

// The contents of the item panels (the panel clip is its content); each keeps its state for
// the life of the scene and only moves forward.
std::vector<ta::ClipScript> panelScripts() {
  return {
      {"l2_vf_1072",
       {{1, {arm("watch1", "watchfun1")}},
        {2, {arm("watch2", "watchfun2")}},
        {6, {pickup("cell1"), pickup("cell2")}}}},
      {"l2_ubip__808",
       {{1, {arm("dustbin", "dustbinfun")}}, {2, {pickup("ball9"), pickup("object3")}}}},
      {"l2_bip__copy3_1075", {{1, {arm("jar", "jarfunc")}}, {2, {pickup("ball10")}}}},
      {"l2_fgcopy4_1080",
       {{1, {arm("top", "topfunc")}},
        {2, {arm("top1", "top1func")}},
        {3, {arm("top2", "top2func")}},
        {4, {arm("cap", "capfunc")}},
        {5, {arm("pen1", "pen1func")}},
        {6, {pickup("object37")}}}},
      {"l2_gycdrtcft7cft7_1153", {{1, {arm("chalk", "chalkfunc")}}, {3, {pickup("object10")}}}},
      {"l2__9vhocopy_1101", {{1, {arm("pap", "papfunc")}}}},
      inOrder("l2_book_1110", "hitp", 4, "object18"),
      {"l2_vip_copy2_889", {{1, {arm("megazine", "magfun")}}, {2, {pickup("object12")}}}},
      {"l2_vipcopy3_1159", {{1, {arm("rose", "rosefun")}}, {2, {pickup("object32")}}}},
      {"l2_fvuocopy3_1112", {{1, {arm("book1", "book1fun")}}, {2, {arm("scrach", "scrachfun")}}}},
      {"l2_vhup___1120", {{1, {arm("clue1", "cluefunc")}}}},
      {"l2_VPIHcopy2_1091", {{1, {arm("rule", "rulefunc")}}}},
      {"l2_bvcvcbcvbcbcopy3_1095", {{1, {arm("dust", "dustfunc")}}}},
      inOrder("l2_bp__copy3_1138", "jar", 6, "object6"),
  };
}

// The bar icons that carry the later pieces of their panels' contents.
std::vector<ta::ClipScript> iconScripts() {
  return {
      {"l2_obj2", {{2, {arm("watch2", "watchfun2")}}, {6, {pickup("cell1"), pickup("cell2")}}}},
      {"l2_obj34", {{2, {pickup("ball9"), pickup("object3")}}}},
      {"l2_obj14", {{2, {pickup("object12")}}}},
  };
}

}  // namespace levels::level2
