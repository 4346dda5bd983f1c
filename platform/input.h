#pragma once
// Pointer input: hit-testing, tap logic, hover tracking and whole-display listeners.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/geometry.h"

namespace plat {

class Input {
 public:
  using PointerListener = std::function<void(Point)>;

  void setRoot(Clip* root) { root_ = root; }
  // The topmost shown, mouse-enabled object whose picture contains the design point.
  Clip* hitTest(Point p) const;

  // A touch first hovers the touched point, then presses it.
  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);
  // A press and release at one point with nothing between them, as a script taps. `hit`, when
  // given, is what hitTest(p) returned just before: what lies under the point is worked out
  // again only after a handler has run.
  void tap(Point p, std::optional<Clip*> hit = std::nullopt);
  // The pointer left the window: everything hovered gets hover-out.
  void pointerLeave();

  // Pointer move and release anywhere on the display (dragging).
  void onPointerMove(std::string key, PointerListener fn) {
    moveListeners_[std::move(key)] = std::move(fn);
  }
  void onPointerUp(std::string key, PointerListener fn) {
    upListeners_[std::move(key)] = std::move(fn);
  }
  void offPointerMove(const std::string& key) { moveListeners_.erase(key); }
  void offPointerUp(const std::string& key) { upListeners_.erase(key); }
  bool hasPointerListener(const std::string& key) const {
    return moveListeners_.count(key) != 0 || upListeners_.count(key) != 0;
  }

  bool handCursor() const;  // something hovered wants the hand cursor
  Point pointer() const { return pointer_; }
  // Something outside the display tree (a full-screen advert) takes every tap while it says so.
  std::function<bool(Point)> interceptTap;

 private:
  Clip* hitIn(Clip* c, const Matrix& parentToGlobal, Point p) const;
  Clip* hitMoved(Clip* c, Point offset, Point p) const;
  bool releaseHeardAt(Point p) const;
  mutable std::vector<Clip*> releasePath_;  // reused by releaseHeardAt
  // Each says whether a handler ran (and so may have changed what lies under the pointer).
  bool updateHover(Clip* hit, Point p);
  bool bubble(EventType type, Clip* target, Point p);
  // Press and release; `hit` is what lies under p when `known`, and press leaves there what
  // it pressed, saying whether it still holds.
  bool press(Point p, Clip*& hit, bool known);
  void release(Point p, Clip* hit, bool known);

  static void chainOf(Clip* innermost, std::vector<ClipPtr>& chain);
  class Scratch;
  std::deque<std::vector<ClipPtr>> scratch_;  // lists for events, reused
  std::size_t scratchUsed_ = 0;

  Clip* root_ = nullptr;
  Point pointer_;
  std::vector<std::weak_ptr<Clip>> hovered_;  // innermost first
  std::vector<const Clip*> hoveredAt_;        // where each of hovered_ was, to compare with
  // Whether the chain from hit up is the hovered one, every object of it still alive.
  bool hoverUnchanged(const Clip* hit) const;
  std::weak_ptr<Clip> pressed_;
  bool intercepted_ = false;
  std::map<std::string, PointerListener> moveListeners_, upListeners_;
};

}  // namespace plat
