#include "levels/template_a/level_options.h"

#include "levels/kit/controls.h"
#include "levels/kit/shell_port.h"
#include "levels/template_a/scene_a.h"
#include "platform/runtime.h"

namespace levels::template_a {

plat::Clip* LevelOptions::panelClip() const {
  return scene_.child("option_mc");
}

void LevelOptions::open() {
  ItemSelection& sel = scene_.selection();
  if (sel.panel) return;  // an item panel is open
  plat::Clip* panel = panelClip();
  if (!panel) return;
  panel->visible = true;
  sel.panel = true;
  if (plat::Clip* back = scene_.child("panel_mc")) back->visible = true;
  if (scene_.config().optionsPanelShowsOphide) scene_.showOphide(true);
  plat::rt().tweens().to(
      panel, 0,
      {{plat::Prop::X, scene_.config().panelSpot.x}, {plat::Prop::Y, scene_.config().panelSpot.y}});
  auto wire = [panel](const char* name, std::function<void()> fn) {
    plat::Clip* c = panel->child(name);
    if (!c) return;
    kit::arm(*c, plat::EventType::TapDown, name, [fn = std::move(fn)](plat::Event&) { fn(); });
  };
  wire("menu_btn", [this] { toMenu(); });
  wire("level_btn", [this] { toLevels(); });
  wire("mute_btn", [this] { toggleSound(); });
  wire("close_btn", [this] { close(); });
}

void LevelOptions::close() {
  if (scene_.config().optionsPanelShowsOphide) scene_.showOphide(false);
  if (plat::Clip* panel = panelClip()) panel->visible = false;
  scene_.selection().panel = false;
  if (plat::Clip* back = scene_.child("panel_mc")) back->visible = false;
}

void LevelOptions::toggleSound() {
  plat::Clip* mute = panelClip() ? panelClip()->child("mute_btn") : nullptr;
  if (!mute) return;
  if (mute->currentState() == 1) {
    kit::shell_port::muteMusic();
    mute->gotoAndStop(2);
  } else {
    mute->gotoAndStop(1);
    kit::shell_port::unmuteMusic();
  }
}

void LevelOptions::stopLevelInterval() {
  kit::shell_port::stopLevelInterval(scene_.levelNumber());
}

void LevelOptions::toMenu() {
  // As the shell's own menu button: the level's count stops and the music with it.
  stopLevelInterval();
  kit::shell_port::stopAllSound();
  kit::shell_port::gotoPage("playPage");
}

void LevelOptions::toLevels() {
  stopLevelInterval();
  kit::shell_port::gotoPage("levelpage");
}

void OptionsPanelClip::addedToStage() {
  plat::Clip* walk = child("walk_mc");
  if (!walk) return;
  kit::arm(*walk, plat::EventType::Tap, "walk_fun", [](plat::Event& ev) {
    SceneA* scene = sceneOf(ev.currentTarget);
    if (!scene) return;
    std::string key = "walkthrough" + std::to_string(scene->config().number);
    plat::rt().links().open(plat::rt().settings().link(key));
  });
}

}  // namespace levels::template_a
