#include "levels/level1/promo_button.h"

#include "levels/kit/controls.h"
#include "platform/runtime.h"

namespace levels::level1 {

void PromoButton::addedToStage() {
  // `decorefun`; a tap anywhere on the clip, its button included, bubbles here.
  kit::arm(*this, plat::EventType::Tap, "decorefun",
           [](plat::Event&) { plat::rt().links().open(plat::rt().settings().link("moreGames1")); });
}

}  // namespace levels::level1
