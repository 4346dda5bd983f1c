// The entry scripts of the loading, title, level-complete, totals and end pages. The level
// select and the game page have files of their own.
#include <cstdio>
#include <string>

#include "platform/check_box.h"
#include "platform/runtime.h"
#include "shell/mainclass.h"
#include "shell/wiring.h"

namespace shell {

using plat::EventType;

namespace {

// "mm:ss", each part at least two digits.
std::string minutesAndSeconds(long long seconds) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", seconds / 60, seconds % 60);
  return buf;
}

}  // namespace

void Mainclass::enterLoadingPage() {
  stop();
}

void Mainclass::enterTitlePage() {
  resetfun();
  startfunloc();
  stop();
  wire(placed(*this, "play_btn"), EventType::TapDown, "playfunction", [this](plat::Event&) {
    referstring();
    gotoPage("levelpage");
  });
  showRateState();
  hideStopPanel();
  stopAllSound();
  if (!pauseSoundVar) startMusic();
  gamePauseVar = false;
  auto& life = plat::rt().lifecycle();
  life.onActivate("Mainclass", [this] { onActivate(); });
  life.onDeactivate("Mainclass", [this] { onDeactivate(); });
  wire(placed(*this, "Rate_mc"), EventType::Tap, "ratefun2", [this](plat::Event&) { ratefun2(); });
}

void Mainclass::enterLevelComplete() {
  referstring();
  stop();
  wire(placed(*this, "nextbtnn"), EventType::TapDown, "nextfunc",
       [this](plat::Event&) { gotoPage("levelpage"); });
  if (plat::Clip* score = placed(*this, "levelscore_txt"); score && lev >= 1 && lev <= kLevels)
    score->setText(std::to_string(gameScore[static_cast<std::size_t>(lev)]));
  wireRateAndMore();
  showRateState();
}

void Mainclass::enterTotals() {
  referstring();
  stop();
  // The overall time is the time of all eight levels as they stand now.
  overallTime = 0;
  for (int n = 1; n <= kLevels; ++n) overallTime += timeCount[static_cast<std::size_t>(n)];
  totalScrCalculation();
  if (plat::Clip* time = placed(*this, "totaltime_mc"))
    time->setText(minutesAndSeconds(overallTime));
  if (plat::Clip* score = placed(*this, "totalscore_mc"))
    score->setText(std::to_string(overallScore));
  wire(placed(*this, "nextbtnn1"), EventType::TapDown, "nextfunc1",
       [this](plat::Event&) { gotoPage("compage"); });
  removeEventFun();
  wireRateAndMore();
  showRateState();
}

void Mainclass::enterEndPage() {
  // The check boxes come with their placed labels; nothing reads their marks.
  referstring();
  wire(placed(*this, "Again_btn"), EventType::TapDown, "againfunc", [this](plat::Event&) {
    selvar = true;
    final_refresh();
    gotoPage("playPage");
  });
  wire(placed(*this, "more_btn"), EventType::Tap, "decorefun",
       [this](plat::Event&) { openMakerLink(); });
  for (const char* name : {"box1", "box2", "box3"}) {
    auto* box = dynamic_cast<plat::CheckBox*>(placed(*this, name));
    if (!box) continue;
    plat::TextStyle style = box->textField ? box->textField->style : plat::TextStyle{};
    style.size = 35;
    style.colour = 0xFFFFFF;
    box->setLabelStyle(style);
  }
  for (const char* name : {"try_btn", "try_btn2"})
    wire(placed(*this, name), EventType::Tap, "tryFun", [this](plat::Event&) { openMakerLink(); });
  for (const char* name : {"Rate_mc", "rate_btn"})
    wire(placed(*this, name), EventType::Tap, "ratefun2", [this](plat::Event&) { ratefun2(); });
  wire(placed(*this, "level_btn"), EventType::Tap, "levelFun",
       [this](plat::Event&) { gotoPage("levelpage"); });
  showRateState();
}

// The rate and more-games buttons of the level-complete and totals pages.
void Mainclass::wireRateAndMore() {
  wire(placed(*this, "Rate_mc"), EventType::Tap, "ratefun2", [this](plat::Event&) { ratefun2(); });
  wire(placed(*this, "more_btn"), EventType::Tap, "decorefun",
       [this](plat::Event&) { openMakerLink(); });
}

// The rate button's caption picture follows the language.
void Mainclass::showRateState() {
  if (plat::Clip* rate = placed(*this, "Rate_mc.Rate")) rate->gotoAndStop(strloc);
}

}  // namespace shell
