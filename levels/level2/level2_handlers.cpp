#include "levels/level2/level2.h"

namespace levels::level2 {

using ta::oneTap;

namespace {

constexpr int kStickStepMs = 200;
constexpr int kBoxStepMs = 300;
constexpr int kBallCheckMs = 100;

// A coloured ball of the ball table: its item placed on its spot, once the clue is known.
ta::Use colouredBall(int item, const std::string& colour) {
  ta::Use u;
  u.item = item;
  u.needs = {"h15", "ph52"};
  u.clearsSelection = true;
  u.target = colour;
  u.sets = {colour + "1"};
  u.alpha = 1;
  u.later = {ta::checkAt(kBallCheckMs, "arrangefun")};
  return u;
}

}  // namespace

// The level's own controls and targets, and the handlers of the ball table and the exit door.
// Paths are below the clip that armed the control: the scene for the level's own handlers.
std::map<std::string, ta::Use> handlers() {
  std::map<std::string, ta::Use> h;
  h["hitdrfun"] = oneTap("smalldr", "ph24", 2);
  h["hitdrfun"].hidesControl = true;
  h["drw6fun"] = oneTap("book.drw6", "ph51", 2);
  h["billowfun"] = oneTap("sofa", "ph4", 2);
  h["filefunc"] = oneTap("file", "ph7", 2);
  h["drw1fun"] = oneTap("drw1", "ph13", 2);
  {
    ta::Use u;
    u.item = 13;
    u.clearsSelection = true;
    u.hidesControl = true;
    u.target = "board";
    u.sets = {"ph54"};
    u.state = 2;
    h["hit46func"] = u;
  }
  {
    ta::Use u;  // `keyholefunc` with its step `nextwdfun`
    u.item = 32;
    u.clearsSelection = true;
    u.hidesBack = true;
    u.target = "woodbox";
    u.state = 2;
    u.later = {ta::lastStep(kBoxStepMs, 3, "ph53", true)};
    h["keyholefunc"] = u;
  }

  // The ball table: six coloured balls, then the stick (`touch1` .. `touch4`).
  h["greenfunc"] = colouredBall(21, "green");
  h["bluefunc"] = colouredBall(22, "blue");
  h["blackfun"] = colouredBall(23, "black");
  h["pinkfunc"] = colouredBall(24, "pink");
  h["brownfunc"] = colouredBall(26, "brown");
  h["yellowfun"] = colouredBall(27, "yellow");
  {
    ta::Use u;
    u.item = 30;
    u.clearsSelection = true;
    u.hidesBack = true;
    u.state = 3;
    u.later = {ta::stepTo(kStickStepMs, 4), ta::stepTo(2 * kStickStepMs, 5),
               ta::stepTo(3 * kStickStepMs, 6), ta::lastStep(4 * kStickStepMs, 7, "ph58", true)};
    h["stickfun"] = u;
  }

  // The exit door, on "pg3" and "s48": item 33 in the keyhole, then its key ends the level.
  {
    ta::Use u;
    u.item = 33;
    u.clearsSelection = true;
    u.sets = {"ph59"};
    u.state = 2;
    h["keyholefun"] = u;
  }
  {
    ta::Use u;
    u.gotoView = "endpage";
    h["keyfunc"] = u;
  }
  {
    ta::Use u;  // the navigation clip leads to "pg2" keeping the selection
    u.gotoView = "pg2";
    h["nextpgfun"] = u;
  }
  return h;
}

std::map<std::string, ta::GroupCheck> checks() {
  std::map<std::string, ta::GroupCheck> c;
  ta::Conditions all = {"green1", "pink1", "black1", "yellow1", "brown1", "blue1"};
  for (int k = 1; k <= 15; ++k) all.push_back("red" + std::to_string(k));
  c["arrangefun"] = {all, "ph57", 15, "tableball", 2, ""};
  return c;
}

}  // namespace levels::level2
