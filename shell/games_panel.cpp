/*
 * Scrolls a list of entries up and down and opens the web address behind a tapped one. Entering
 * state 1 resets the panel, reloads the addresses from the settings and wires the arrows, entries
 * and close button. An arrow tap starts a half-second move and sets movePanVar, which blocks
 * further moves until the tween's completion clears it.
 */
#include "shell/games_panel.h"

#include "platform/runtime.h"
#include "shell/links.h"
#include "shell/wiring.h"

namespace shell {

using plat::EventType;

namespace {

constexpr int kEntries = 17;
constexpr double kStep = 162;
constexpr double kStepSeconds = 0.5;
constexpr double kAwayY = 1500;
constexpr double kAwaySeconds = 0.7;

void show(plat::Clip* c, bool shown) {
  if (c) c->visible = shown;
}

void pulse(plat::Clip* arrow) {
  if (!arrow) return;
  plat::TweenSpec params;
  params.to = {{plat::Prop::ScaleX, 1.2}, {plat::Prop::ScaleY, 1.2}};
  params.seconds = 0.5;
  params.yoyo = true;
  // No run is the last one: the tweener drops the pulse once the arrow has left the stage.
  params.repeat = -1;
  params.repeatDelay = 0.2;
  plat::rt().tweens().start(arrow, params);
}

}  // namespace

GamesPanel::GamesPanel() {
  expose("movePanVar", &movePanVar);
  expose("linkArray", &linkArray);
  onState(1, [this] { setUp(); });
}

void GamesPanel::setUp() {
  // A move is dropped without its completion call if the list leaves the stage midway. The flag
  // would then stay set and the arrows would no longer move the list.
  movePanVar = false;
  linkArray.assign(1, "");
  for (int n = 1; n <= kEntries; ++n)
    linkArray.push_back(plat::rt().settings().link(moreGamesLink(n)));
  plat::Clip* up = placed(*this, "up_mc");
  plat::Clip* down = placed(*this, "down_mc");
  wire(up, EventType::TapDown, "upFun", [this](plat::Event&) { upFun(); });
  wire(down, EventType::TapDown, "downFun", [this](plat::Event&) { downFun(); });
  pulse(up);
  pulse(down);
  show(down, false);
  if (plat::Clip* list = placed(*this, "clip_mc"))
    for (int n = 1; n <= kEntries; ++n)
      wire(placed(*list, "link" + std::to_string(n)), EventType::TapDown, "linkAddFun",
           [this](plat::Event& ev) { linkAddFun(ev); });
  wire(placed(*this, "close_mc"), EventType::TapDown, "closeBtnFun",
       [this](plat::Event&) { closeBtnFun(); });
}

// The limits are not symmetric: up moves while the list is above -1000, down while below 1030.
void GamesPanel::upFun() {
  plat::Clip* list = child("clip_mc");
  if (!list) return;
  const double y = list->y;
  if (y > -1000 && !movePanVar) {
    show(child("down_mc"), true);
    movePanVar = true;
    moveList(y - kStep);
  }
  // Judged on the position before this move: from -950 the list heads for -1112 and the up arrow
  // goes, while from -800 it heads for -962 and the arrow stays for one more step.
  if (y < -900) {
    show(child("down_mc"), true);
    show(child("up_mc"), false);
  }
}

void GamesPanel::downFun() {
  plat::Clip* list = child("clip_mc");
  if (!list) return;
  const double y = list->y;
  if (y < 1030 && !movePanVar) {
    show(child("up_mc"), true);
    movePanVar = true;
    moveList(y + kStep);
  }
  if (y > 1000) {
    show(child("down_mc"), false);
    show(child("up_mc"), true);
  }
}

void GamesPanel::moveList(double toY) {
  plat::Handle<plat::Clip> self(this);
  plat::rt().tweens().to(child("clip_mc"), kStepSeconds, {{plat::Prop::Y, toY}}, [self] {
    // dynamic_cast passes a null on, so nothing is called when the handle no longer yields a
    // panel.
    if (auto* panel = dynamic_cast<GamesPanel*>(self.get())) panel->endPanFun();
  });
}

// "link7" opens entry 7, "link12" entry 12.
void GamesPanel::linkAddFun(plat::Event& ev) {
  if (!ev.currentTarget) return;
  const std::string& name = ev.currentTarget->name();
  if (name.size() < 5) return;
  std::string digits = name.size() == 5 ? name.substr(4) : name.substr(name.size() - 2);
  int entry = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return;
    entry = entry * 10 + (ch - '0');
  }
  if (entry < 1 || entry >= static_cast<int>(linkArray.size())) return;
  if (!linkArray[static_cast<std::size_t>(entry)].empty())
    plat::rt().links().open(linkArray[static_cast<std::size_t>(entry)]);
}

void GamesPanel::closeBtnFun() {
  // Only moves the panel to y 1500 over 0.7 s; nothing here hides or removes it.
  plat::rt().tweens().to(this, kAwaySeconds, {{plat::Prop::Y, kAwayY}});
}

}  // namespace shell
