#include "levels/level2/level2.h"

namespace levels::level2 {

namespace {

constexpr int kWatchStepMs = 200;
constexpr int kChalkMs = 300;
constexpr int kCoinMs = 200;
constexpr int kBeanStepMs = 300;

// A control of a panel content or scene clip that sends its own clip to the next state.
ta::Use next(const std::string& flag, int state) {
  ta::Use u;
  u.sets = {flag};
  u.state = state;
  return u;
}

// A control that takes the selected item and moves its own clip on.
ta::Use takes(int item, int state) {
  ta::Use u;
  u.item = item;
  u.clearsSelection = true;
  u.state = state;
  return u;
}

}  // namespace

// The controls of the panel contents and of the scene clips with controls of their own.
std::map<std::string, ta::Use> panelHandlers() {
  std::map<std::string, ta::Use> h;
  h["watchfun1"] = next("ph1", 2);
  {
    ta::Use u = takes(1, 3);  // `wat1`, `wat2`, `wat3`; the same on item 2's icon
    u.later = {ta::stepTo(kWatchStepMs, 4), ta::stepTo(2 * kWatchStepMs, 5),
               ta::lastStep(3 * kWatchStepMs, 6, "ph2", false)};
    h["watchfun2"] = u;
  }
  h["dustbinfun"] = next("ph5", 2);
  h["jarfunc"] = next("ph6", 2);
  h["magfun"] = next("ph18", 2);
  h["rosefun"] = next("ph40", 2);
  h["cluefunc"] = next("ph52", 2);
  h["rulefunc"] = next("ph26", 2);
  h["dustfunc"] = next("ph27", 2);
  h["topfunc"] = next("ph8", 2);
  h["capfunc"] = next("ph11", 5);
  h["pen1func"] = next("ph28", 6);
  {
    ta::Use u = takes(29, 2);  // `nextchalk`
    u.later = {ta::lastStep(kChalkMs, 3, "ph36", false)};
    h["chalkfunc"] = u;
  }
  {
    ta::Use u = takes(37, 2);
    u.sets = {"ph17"};
    h["papfunc"] = u;
  }
  h["book1fun"] = next("ph41", 2);
  {
    ta::Use u = takes(4, 3);  // `nextcoin`
    u.later = {ta::lastStep(kCoinMs, 4, "ph42", false)};
    h["scrachfun"] = u;
  }
  const char* const pages[] = {"pp", "ph14", "ph15", "ph16"};
  for (int k = 1; k <= 4; ++k) h["hitp" + std::to_string(k) + "fun"] = next(pages[k - 1], k + 1);
  for (int k = 1; k <= 6; ++k)
    h["jar" + std::to_string(k) + "fun"] = next("ph" + std::to_string(29 + k), k + 1);

  // Scene clips.
  h["doordrwfun"] = next("ph3", 2);
  {
    ta::Use u = takes(31, 2);  // `nextbean`, `nextbean1`
    u.hidesBack = true;
    u.later = {ta::stepTo(kBeanStepMs, 3), ta::lastStep(2 * kBeanStepMs, 4, "ph39", true)};
    h["beanfunc"] = u;
  }
  {
    ta::Use u = next("ph56", 3);
    u.needs = {"n31"};
    u.clears = {"ph38"};
    h["closeboxfun"] = u;
  }
  {
    ta::Use u = takes(10, 2);
    u.sets = {"ph37"};
    h["windo1func"] = u;
  }
  return h;
}

}  // namespace levels::level2
