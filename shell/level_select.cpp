// The level-select page: a strip of the eight level buttons, two to a strip position, paged by
// two arrows with 1 s tweens, and the buttons of the unlocked levels.
#include <array>
#include <optional>

#include "platform/runtime.h"
#include "shell/mainclass.h"
#include "shell/wiring.h"

namespace shell {

using plat::EventType;

namespace {

// Strip x of positions 1 to 5 (index 0 unused). Position 1 is 60, not 0; position 5 lies
// beyond level 8.
constexpr std::array<double, 6> kStripX = {0, 60, -1000, -2000, -3000, -4000};
constexpr double kStripY = -24.9;
constexpr double kStripSeconds = 1.0;

// The strip position whose x the strip stands at exactly, if any.
std::optional<int> positionAt(double x) {
  for (int p = 1; p <= 5; ++p)
    if (x == kStripX[static_cast<std::size_t>(p)]) return p;
  return std::nullopt;
}

void show(plat::Clip* c, bool shown) {
  if (c) c->visible = shown;
}

}  // namespace

void Mainclass::enterLevelSelect() {
  referstring();
  hideStopPanel();
  stop();
  wire(placed(*this, "more_btn"), EventType::Tap, "decorefun",
       [this](plat::Event&) { openMakerLink(); });
  if (!selvar) placeStripByCount();
  wire(placed(*this, "nextlevel"), EventType::TapDown, "nextfunction",
       [this](plat::Event&) { nextfunction(); });
  wire(placed(*this, "prevlevel"), EventType::TapDown, "prevlevelfun",
       [this](plat::Event&) { prevlevelfun(); });
  enableLevelButtons();
}

// The strip opens at the position of the last unlocked pair of levels.
void Mainclass::placeStripByCount() {
  plat::Clip* strip = placed(*this, "coml.comlevel");
  plat::Clip* next = child("nextlevel");
  plat::Clip* prev = child("prevlevel");
  if (!strip) return;
  int position = 0;
  if (selectCnt == 2) {
    show(next, false);
    show(prev, true);
    return;
  }
  if (selectCnt == 3 || selectCnt == 4) position = 2;
  if (selectCnt == 5 || selectCnt == 6) position = 3;
  if (selectCnt == 7 || selectCnt == 8) position = 4;
  if (position == 0) return;
  strip->x = kStripX[static_cast<std::size_t>(position)];
  strip->y = kStripY;
  show(next, true);
  show(prev, true);
}

void Mainclass::enableLevelButtons() {
  plat::Clip* strip = placed(*this, "coml.comlevel");
  if (!strip) return;
  int last = selectCnt;
  if (selectCnt == 1) {
    show(child("nextlevel"), false);
    last = 1;
  }
  for (int n = 1; n <= last && n <= kLevels; ++n) {
    plat::Clip* button = placed(*strip, "levl" + std::to_string(n));
    if (!button) continue;
    button->gotoAndStop(2);
    wire(
        button, EventType::TapDown, "levelSelected", [this](plat::Event& ev) { levelSelected(ev); },
        true);
  }
}

void Mainclass::levelSelected(plat::Event& ev) {
  // The level number follows the stem "levl".
  int n = ev.currentTarget ? ev.currentTarget->numberAfter("levl") : -1;
  if (n < 1 || n > kLevels) return;
  lev = n;
  gotoPage("addlevel");
}

// Toward position 1.
void Mainclass::nextfunction() {
  plat::Clip* strip = child("coml") ? child("coml")->child("comlevel") : nullptr;
  if (!strip) return;
  auto at = positionAt(strip->x);
  if (!at || *at == 1) return;
  show(child("nextlevel"), *at != 2);
  show(child("prevlevel"), true);
  moveStrip(kStripX[static_cast<std::size_t>(*at - 1)]);
}

// Toward position 5.
void Mainclass::prevlevelfun() {
  plat::Clip* strip = child("coml") ? child("coml")->child("comlevel") : nullptr;
  if (!strip) return;
  auto at = positionAt(strip->x);
  if (!at || *at == 5) return;
  show(child("nextlevel"), true);
  show(child("prevlevel"), *at != 4);
  moveStrip(kStripX[static_cast<std::size_t>(*at + 1)]);
}

void Mainclass::moveStrip(double toX) {
  plat::Clip* strip = child("coml")->child("comlevel");
  plat::rt().tweens().to(strip, kStripSeconds, {{plat::Prop::X, toX}, {plat::Prop::Y, kStripY}});
}

}  // namespace shell
