#include "tests/window/mouse_driver.h"

#include <iostream>

#include "app/game/screen_area.h"
#include "tests/window/tool_checks.h"

namespace wintools {

Mouse::Mouse(GameInWindow& game) : game_(game), window_(game.sdlWindow()) {
  check(window_ != nullptr, "the game's window is there to be clicked in");
}

SDL_Point Mouse::toWindow(plat::Point design) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<int>(design.x * w / game_.designWidth()),
          static_cast<int>(design.y * h / game_.designHeight())};
}

plat::Point Mouse::toDesign(SDL_Point pixel) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  return {double(pixel.x) * game_.designWidth() / w, double(pixel.y) * game_.designHeight() / h};
}

namespace {
void push(SDL_Event& e) {
  e.common.timestamp = SDL_GetTicks();
  check(SDL_PushEvent(&e) == 1, std::string("SDL takes the mouse event: ") + SDL_GetError());
}
}  // namespace

void pushMotion(Uint32 windowId, SDL_Point from, SDL_Point to) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = windowId;
  e.motion.x = to.x, e.motion.y = to.y;
  e.motion.xrel = to.x - from.x, e.motion.yrel = to.y - from.y;
  push(e);
}

void pushButton(Uint32 windowId, SDL_Point at, bool pressed) {
  SDL_Event e{};
  e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = windowId;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = at.x, e.button.y = at.y;
  push(e);
}

void Mouse::moveToPixel(SDL_Point p) {
  pushMotion(SDL_GetWindowID(window_), at_, p);
  at_ = p;
}

bool Mouse::moveTo(const std::string& path) {
  if (!window_) return false;
  plat::Clip* c = game_.find(path);
  if (!check(c && c->shownOnStage(), "'" + path + "' is shown to be pointed at")) return false;
  const plat::Rect area =
      game::visibleArea(*c, {0, 0, double(game_.designWidth()), double(game_.designHeight())});
  if (!check(!area.empty(), "part of '" + path + "' is on the display")) return false;
  SDL_Point p = toWindow(area.centre());
  // What takes the pointer where the window will put it: not always the clip itself (a caption
  // over its button), so it is only said, and what the tap does is checked by the caller.
  const plat::Point design = toDesign(p);
  plat::Clip* hit = game_.rt().input().hitTest(design);
  if (!game::isWithin(hit, c)) {
    const std::string taker = !hit            ? "nothing"
                              : hit->parent() ? "'" + hit->path() + "'"
                                              : "the document object";
    std::cerr << "note: " << taker << " takes the pointer meant for '" << path
              << "' at window pixel (" << p.x << ", " << p.y << ")\n";
  }
  moveToPixel(p);
  game_.turns(0);
  return true;
}

bool Mouse::tap(const std::string& path) {
  if (!moveTo(path)) return false;
  wintools::pushButton(SDL_GetWindowID(window_), at_, true);
  wintools::pushButton(SDL_GetWindowID(window_), at_, false);
  game_.turns(0);
  return true;
}

void Mouse::pushMove(plat::Point design) {
  if (!window_) return;
  moveToPixel(toWindow(design));
}

void Mouse::pushButton(plat::Point design, bool pressed) {
  if (!window_) return;
  pushMove(design);
  wintools::pushButton(SDL_GetWindowID(window_), at_, pressed);
}

bool Mouse::tapTo(const std::string& path, int state) {
  plat::Clip* c = game_.find(path);
  if (!check(c != nullptr, "the display has " + path)) return false;
  const int states = c->totalStates();
  for (int taps = 0;; ++taps) {
    c = game_.find(path);
    if (!check(c != nullptr,
               "'" + path + "' is still there after " + std::to_string(taps) + " taps"))
      return false;
    if (c->currentState() == state) return true;
    if (!check(taps < states, "'" + path + "' comes to state " + std::to_string(state) +
                                  " (still " + std::to_string(c->currentState()) + " after " +
                                  std::to_string(taps) + " taps)"))
      return false;
    if (!tap(path)) return false;
  }
}

}  // namespace wintools
