#pragma once
// What level eight's own clips (the timing game, its blinkers, the tile and clock puzzles)
// need of their level scene. The scene implements it; a clip finds it by walking up from
// itself to the first ancestor that offers it, so a clip that has left the level finds none
// and does nothing.
#include <functional>
#include <string>
#include <string_view>

#include "platform/clip.h"

namespace levels::level8 {

class ScenePort {
 public:
  virtual ~ScenePort() = default;

  virtual bool flag(std::string_view name) const = 0;
  virtual void setFlag(std::string_view name) = 0;
  // A child of the scene in the view shown now (stop_mc, board, clock2, stage3 ...), or null.
  virtual plat::Clip* part(std::string_view name) = 0;
  virtual void changeView(const std::string& label) = 0;
  // freefun2, freefun4: a clue item leaves the bar once its puzzle is solved.
  virtual void removeAfterPuzzle(std::string_view name) = 0;
  // The shell's full-screen advert (interAdFun).
  virtual void askAdvert() = 0;
};

ScenePort* portOf(plat::Clip* clip);

// The input blocker stop_mc shown or hidden, when the view has one.
void showBlocker(ScenePort& port, bool shown);

// A control armed: hand cursor and a tap-down handler under `key`.
void arm(plat::Clip* control, const std::string& key, std::function<void()> onTap);

}  // namespace levels::level8
