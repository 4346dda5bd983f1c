#include "levels/common/template_b/frame.h"

namespace levels::template_b {

Frame classicFrame() {
  Frame f;
  f.startDelayMs = 100;
  f.startHides = {"panel_stop_mc"};
  f.selection.dimmedAlpha = 0.4;
  f.panels = {580, 330, 0.5, 580, 1500, 0.5, "panel_stop_mc", plat::EventType::Tap};
  f.flags = {{"open", 1, 19, {16}},
             {"use", 1, 40, {}},
             {"th", 1, 40, {}},
             {"fr", 1, 8, {}},
             {"cl", 1, 11, {}}};
  f.pickupFlags = 33;
  f.controlEvent = plat::EventType::Tap;
  f.paging = &twoPagePaging();
  return f;
}

}  // namespace levels::template_b
