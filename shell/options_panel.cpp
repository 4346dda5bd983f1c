// The options panel over the game page: it holds the level's count while open, and leads to
// the title page, the level select, the music toggle and the level's walkthrough.
#include "platform/runtime.h"
#include "shell/mainclass.h"
#include "shell/wiring.h"

namespace shell {

using plat::EventType;

namespace {

constexpr double kPanelX = 600, kOpenY = 350, kClosedY = -350;
constexpr double kSlideSeconds = 0.5;

void slide(plat::Clip* panel, double y) {
  plat::rt().tweens().to(panel, kSlideSeconds, {{plat::Prop::X, kPanelX}, {plat::Prop::Y, y}});
}

}  // namespace

void Mainclass::optionsFunc() {
  interAdFun();
  optionsVar = true;
  const std::string page = currentLabel();
  if (plat::Clip* stopPanel = placed(*this, "stopPanel")) stopPanel->visible = true;
  plat::Clip* panel = placed(*this, "optionsPanel");
  if (!panel) return;
  slide(panel, kOpenY);
  wire(
      placed(*panel, "closeOp"), EventType::Tap, "closeOptionsPanel",
      [this](plat::Event&) { closeOptionsPanel(); }, true);
  setTId(lev, 0);
  if (page == "addlevel")
    wire(
        placed(*panel, "menuBtn"), EventType::Tap, "menuFunc", [this](plat::Event&) { menuFunc(); },
        true);
  plat::Clip* sound = placed(*panel, "sound");
  wire(
      sound, EventType::Tap, "muteFunc", [this](plat::Event&) { muteFunc(); }, true);
  wire(placed(*panel, "walk_mc"), EventType::Tap, "walkFun", [this](plat::Event&) { walkFun(); });
  wire(
      placed(*panel, "levelSelectBtn"), EventType::Tap, "optionsLevSel",
      [this](plat::Event&) { optionsLevSel(); }, true);
  if (sound) sound->gotoAndStop(soundVar ? 2 : 1);
}

// The panel's buttons stay wired while it slides out; they act only while it is open, so a
// second close cannot start a second interval and the menu cannot leave one running.
void Mainclass::closeOptionsPanel() {
  if (!optionsVar) return;
  optionsVar = false;
  startLevelInterval(lev);
  hideStopPanel();
  if (plat::Clip* panel = placed(*this, "optionsPanel")) slide(panel, kClosedY);
}

void Mainclass::menuFunc() {
  if (!optionsVar) return;
  hideStopPanel();
  optionsVar = false;
  stopAllSound();
  gotoPage("playPage");
}

void Mainclass::optionsLevSel() {
  if (!optionsVar) return;
  hideStopPanel();
  optionsVar = false;
  gotoPage("levelpage");
}

void Mainclass::muteFunc() {
  plat::Clip* sound = find("optionsPanel.sound");
  if (!sound) return;
  if (sound->currentState() == 1) {
    pauseSoundVar = true;
    sound->gotoAndStop(2);
    stopAllSound();
    soundVar = true;
  } else {
    pauseSoundVar = false;
    sound->gotoAndStop(1);
    startMusic();
    soundVar = false;
  }
}

// A level that ends with the panel open takes the panel and its blocker away with it.
void Mainclass::closePanelForCompletion() {
  if (optionsVar) {
    optionsVar = false;
    if (plat::Clip* panel = child("optionsPanel")) slide(panel, kClosedY);
  }
  if (plat::Clip* stopPanel = child("stopPanel")) stopPanel->visible = false;
}

}  // namespace shell
