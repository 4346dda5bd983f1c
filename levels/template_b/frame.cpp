#include "levels/template_b/frame.h"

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

Frame revisedFrame() {
  Frame f;
  f.startDelayMs = 10;
  f.startHides = {"panel_stop_mc"};
  f.selection.iconGlow = plat::GlowFilter{0xFFFFFF, 1, 5, 5, 4, 4};
  f.selection.slotGlow = plat::GlowFilter{0xFFFFFF, 1, 7, 7, 5, 5};
  f.selection.glowsStayWhilePanelOpen = true;
  f.panels = {557, 309, 0.5, 594.15, 1406.3, 1, "panel_stop_mc", plat::EventType::TapUp, false};
  f.flags = {{"open", 1, 40, {}}, {"use", 1, 40, {}}, {"th", 1, 20, {}}, {"fr", 1, 20, {}}};
  f.pickupFlags = 20;
  f.controlEvent = plat::EventType::TapDown;
  f.paging = &threePagePaging();
  f.blocker = "stop_mc";
  f.endHides = {"back_btn", "storagedevice", "prev_inv", "next_inv"};
  f.countedNeedsFullSet = true;
  return f;
}

}  // namespace levels::template_b
