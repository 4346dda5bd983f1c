#pragma once
// What a level's own clips (level seven's lamp puzzle; level eight's timing game, its blinkers,
// its tile and clock puzzles) need of their level scene. The template's scene implements it; a
// clip finds it with portOf, walking up from itself to the first ancestor that offers it, so a
// clip that has left the level finds none and does nothing.
#include <string>
#include <string_view>

#include "levels/kit/level_scene.h"
#include "platform/clip.h"

namespace levels::template_b {

class ScenePort {
 public:
  virtual ~ScenePort() = default;

  virtual bool flag(std::string_view name) const = 0;
  virtual void setFlag(std::string_view name) = 0;
  // A child of the scene in the view shown now (board, clock2, stage1, stage3 ...), or null.
  virtual plat::Clip* part(std::string_view name) = 0;
  virtual void changeView(const std::string& label) = 0;
  // freefun2, freefun3, freefun4: a clue item leaves the bar once its puzzle is solved.
  virtual void removeAfterPuzzle(std::string_view name) = 0;
  // The shell's full-screen advert (interAdFun).
  virtual void askAdvert() = 0;
  // The frame's input blocker shown or hidden, when the view has one.
  virtual void showBlocker(bool shown) = 0;
};

inline ScenePort* portOf(plat::Clip* clip) {
  return kit::sceneAbove<ScenePort>(clip);
}

}  // namespace levels::template_b
