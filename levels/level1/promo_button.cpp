#include "levels/level1/promo_button.h"

#include "platform/runtime.h"

namespace levels::level1 {

void PromoButton::addedToStage() {
  buttonMode = true;
  // `decorefun`; a tap anywhere on the clip, its button included, bubbles here.
  on(plat::EventType::Tap, "decorefun",
     [](plat::Event&) { plat::rt().links().open(plat::rt().settings().link("moreGames1")); });
}

}  // namespace levels::level1
