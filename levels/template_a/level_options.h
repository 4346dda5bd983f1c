#pragma once
// The level's own options panel `option_mc`, opened from the scene's `option_btn`: menu, level
// select, sound, close and walkthrough. It stops nothing while open: the level's time goes on.
#include "platform/clip.h"

namespace levels::template_a {

class SceneA;

class LevelOptions {
 public:
  explicit LevelOptions(SceneA& scene) : scene_(scene) {}
  void open();         // `optionfunc1`
  void close();        // `closebtnfun`
  void toggleSound();  // `mutebtnfun`
  void toMenu();       // `menubtnfun`
  void toLevels();     // `levelbtnfun`

 private:
  plat::Clip* panelClip() const;
  void stopLevelInterval();
  SceneA& scene_;
};

// The clip class of `option_mc`: from its creation a full tap on its `walk_mc` opens the
// walkthrough video of the level that holds it (`walk_fun`).
class OptionsPanelClip : public plat::Clip {
 protected:
  void addedToStage() override;
};

}  // namespace levels::template_a
