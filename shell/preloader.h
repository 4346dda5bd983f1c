#pragma once
// The loading page's clip: it counts a percentage up by at most one a display frame toward the
// loaded percentage, so the page lasts at least 100 frames, then waits 1000 ms and plays the
// main timeline on into the title page.
#include "platform/clip.h"

namespace shell {

class PreloaderClass : public plat::Clip {
 public:
  PreloaderClass();

  double loadedval = 0;     // the percentage counted so far
  double txtPerct = 0;      // the loaded percentage
  bool loadingVar = false;  // counting finished

  void loadSwf();
  void loadCompleteFun();

 protected:
  void addedToStage() override;

 private:
  // Everything the game shows is read before the document object exists.
  double bytesLoaded_ = 1, bytesTotal_ = 1;
};

}  // namespace shell
