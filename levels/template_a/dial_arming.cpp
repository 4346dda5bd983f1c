#include "levels/template_a/dial_arming.h"

#include <utility>

#include "levels/kit/controls.h"
#include "levels/template_a/scene_a.h"
#include "platform/runtime.h"

namespace levels::template_a {

void armDialLater(plat::Clip& dial, std::string solvedFlag, std::function<void()> arm) {
  plat::Clip* self = &dial;
  plat::rt().clock().delay(kDialArmMs, self,
                           [self, solvedFlag = std::move(solvedFlag), arm = std::move(arm)] {
                             SceneA* scene = sceneOf(self);
                             if (!scene) return;
                             if (bool* solved = scene->flag(solvedFlag); !solved || *solved) return;
                             arm();
                           });
}

void armPiece(plat::Clip& piece, std::function<void(plat::Clip&)> turn) {
  kit::arm(piece, plat::EventType::TapDown, "clik_fun3",
           [turn = std::move(turn)](plat::Event& ev) { turn(*ev.currentTarget); });
}

void disarmPiece(plat::Clip& piece) {
  kit::disarm(piece, plat::EventType::TapDown, "clik_fun3");
}

}  // namespace levels::template_a
