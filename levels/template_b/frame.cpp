#include "levels/template_b/frame.h"

namespace levels::template_b {

Frame classicFrame() {
  Frame f;
  f.startDelayMs = 100;
  f.startHides = {"panel_stop_mc"};
  f.selection.dimmedAlpha = 0.4;
  f.panels = {.openX = 580,
              .openY = 330,
              .openSeconds = 0.5,
              .awayX = 580,
              .awayY = 1500,
              .awaySeconds = 0.5,
              .overlay = "panel_stop_mc",
              .closeEvent = plat::EventType::Tap};
  f.flags = {{.stem = "open", .from = 1, .to = 19, .skip = {16}},
             {.stem = "use", .from = 1, .to = 40, .skip = {}},
             {.stem = "th", .from = 1, .to = 40, .skip = {}},
             {.stem = "fr", .from = 1, .to = 8, .skip = {}},
             {.stem = "cl", .from = 1, .to = 11, .skip = {}}};
  f.pickupFlags = 33;
  f.controlEvent = plat::EventType::Tap;
  f.paging = &twoPagePaging();
  return f;
}

Frame revisedFrame() {
  Frame f;
  f.startDelayMs = 10;
  f.startHides = {"panel_stop_mc"};
  f.selection.iconGlow = plat::GlowFilter{
      .colour = 0xFFFFFF, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 4, .quality = 4};
  f.selection.slotGlow = plat::GlowFilter{
      .colour = 0xFFFFFF, .alpha = 1, .blurX = 7, .blurY = 7, .strength = 5, .quality = 5};
  f.selection.glowsStayWhilePanelOpen = true;
  f.panels = {.openX = 557,
              .openY = 309,
              .openSeconds = 0.5,
              .awayX = 594.15,
              .awayY = 1406.3,
              .awaySeconds = 1,
              .overlay = "panel_stop_mc",
              .closeEvent = plat::EventType::TapUp,
              .closeHand = false};
  f.flags = {{.stem = "open", .from = 1, .to = 40, .skip = {}},
             {.stem = "use", .from = 1, .to = 40, .skip = {}},
             {.stem = "th", .from = 1, .to = 20, .skip = {}},
             {.stem = "fr", .from = 1, .to = 20, .skip = {}}};
  f.pickupFlags = 20;
  f.controlEvent = plat::EventType::TapDown;
  f.paging = &threePagePaging();
  f.blocker = "stop_mc";
  f.endHides = {"back_btn", "storagedevice", "prev_inv", "next_inv"};
  f.countedNeedsFullSet = true;
  return f;
}

}  // namespace levels::template_b
