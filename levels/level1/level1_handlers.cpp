#include "levels/level1/level1.h"

namespace levels::level1 {

using ta::oneTap;

namespace {

constexpr int kStepMs = 200;

std::string ph(int n) {
  return "ph" + std::to_string(n);
}

// A container opened by an item: the back button goes for the 600 ms of the animation, and
// the pickup is offered in state 5.
ta::Use container(int item, const std::string& flag) {
  ta::Use u;
  u.item = item;
  u.hidesBack = true;
  u.state = 2;
  u.later = {ta::stepTo(kStepMs, 3), ta::stepTo(2 * kStepMs, 4),
             ta::lastStep(3 * kStepMs, 5, flag, true)};
  return u;
}

}  // namespace

// Every handler of the level, by name. Paths are below the clip that armed the control: the
// scene for the level's own handlers, the clip itself for its controls.
std::map<std::string, ta::Use> handlers() {
  std::map<std::string, ta::Use> h;

  // The level's own controls and targets.
  h["hat_mcfunc"] = oneTap("hat_mc", "ph12", 2);
  h["drawer_mcfun"] = oneTap("drawer_mc", "ph13", 2);
  h["drwfun"] = oneTap("table1_mc", "ph16", 2);
  {
    ta::Use u;  // `nextsofa`, `nextsofa1`, `nextsofa2`
    u.item = 3;
    u.clearsSelection = true;
    u.hidesBack = true;
    u.target = "soba_mc";
    u.state = 2;
    u.later = {ta::stepTo(kStepMs, 3), ta::stepTo(2 * kStepMs, 3),
               ta::lastStep(3 * kStepMs, 4, "ph15", true)};
    h["soba_mcfun"] = u;
  }
  {
    ta::Use u;  // `hole1`, `hole2`
    u.item = 11;
    u.hidesBack = true;
    u.target = "hole_mc";
    u.state = 2;
    u.later = {ta::stepTo(kStepMs, 3), ta::lastStep(2 * kStepMs, 4, "ph17", true)};
    h["hole_mcfun"] = u;
  }
  const int pegItems[] = {19, 14, 20, 16, 6, 2};
  for (int k = 1; k <= 6; ++k) {
    ta::Use u;
    u.item = pegItems[k - 1];
    u.needs = {"ph17"};
    u.target = "keyPuzzle_mc.p" + std::to_string(k);
    u.sets = {ph(24 + k)};
    u.state = k + 1;
    u.later = {ta::checkAt(kStepMs, "ballopen")};
    h["p" + std::to_string(k) + "fun"] = u;
  }
  {
    ta::Use u;  // `nextdoorfn`
    u.item = 21;
    u.target = "door_mc";
    u.state = 2;
    u.later = {ta::lastStep(kStepMs, 3, "ph32", false)};
    h["door_mcfun"] = u;
  }
  const int slotItems[] = {4, 17, 7, 1};
  for (int k = 1; k <= 4; ++k) {
    ta::Use u;
    u.item = slotItems[k - 1];
    u.needs = {"ph33"};
    u.target = "s" + std::to_string(k);
    u.sets = {ph(19 + k)};
    u.alpha = 1;
    u.later = {ta::checkAt(kStepMs, "nextsofafn")};
    h["s" + std::to_string(k) + "func"] = u;
  }

  // Controls of the level's clips.
  h["screenfun"] = oneTap("", "ph1", 2);
  h["vasefun"] = container(8, "ph2");      // `pot1`, `pot2`, `pot3`
  h["bag_mcfunc"] = container(12, "ph3");  // `bag_mc1`, `bag_mc2`, `bag_mc3`
  h["door1func"] = container(13, "ph4");   // `fundr1`, `fundr2`, `fundr3`
  h["bagfun"] = oneTap("", "ph14", 3);
  h["lamp_btnfun"] = oneTap("", "ph5", 3);
  {
    ta::Use u;  // the lamp keeps its back button shown
    u.item = 5;
    u.state = 4;
    u.later = {ta::lastStep(kStepMs, 5, "ph6", false)};
    h["lamp_mc1fun"] = u;
  }
  {
    ta::Use u;
    u.gotoView = "endpage";
    h["openfun"] = u;
  }

  // Panel contents.
  h["paperfun"] = oneTap("paper1_mc", "ph33", 2);
  {
    ta::Use u;
    u.item = 22;
    u.clearsSelection = true;
    u.state = 2;
    u.later = {ta::stepTo(kStepMs, 3), ta::lastStep(2 * kStepMs, 5, "ph34", false)};
    h["ringfun"] = u;
  }
  return h;
}

std::map<std::string, ta::GroupCheck> checks() {
  std::map<std::string, ta::GroupCheck> c;
  c["ballopen"] = {
      {ph(25), ph(26), ph(27), ph(28), ph(29), ph(30)}, ph(31), 0, "keyPuzzle_mc", 3, ""};
  c["nextsofafn"] = {{ph(20), ph(21), ph(22), ph(23)}, ph(24), 9, "", 0, "s20"};
  return c;
}

}  // namespace levels::level1
