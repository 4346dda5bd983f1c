#pragma once
// The cross-promotion button of level one's main view: every click (a tap released on the
// clip or its `play_btn`) opens the store page of another game of the maker.
#include "platform/clip.h"

namespace levels::level1 {

class PromoButton : public plat::Clip {
 protected:
  void addedToStage() override;
};

}  // namespace levels::level1
