// One display frame of the window: the game's update (state advance of playing clips, a
// running tween) and the software render of a tree of 500 clips with text fields onto a
// 1280x800 surface.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "frontend/renderer.h"
#include "platform/runtime.h"

namespace {

constexpr int kPanels = 19, kItemsPerPanel = 25;  // with the root: 500 clips

const char* const kLabels[] = {"Start", "Options", "Вперёд", "ابدأ", "शुरू", "スタート", "เริ่ม"};

plat::ClipPtr buildTree(plat::Runtime& rt) {
  auto& lib = rt.library();
  for (int k = 0; k < 8; ++k) {
    plat::ClipClass item;
    item.name = "Item" + std::to_string(k);
    item.states = 12;
    item.plays = k % 2 == 0;  // half the pictures play their states
    item.width = 44, item.height = 40;
    for (int s = 1; s <= item.states; s += 3) item.labels["s" + std::to_string(s)] = s;
    lib.addClass(item);
  }
  plat::ClipClass panel;
  panel.name = "Panel";
  panel.width = 250, panel.height = 150;
  panel.mask = plat::Rect{0, 0, 250, 150};
  lib.addClass(panel);
  plat::ClipClass stage;
  stage.name = "Stage";
  stage.width = 1280, stage.height = 800;
  lib.addClass(stage);

  auto root = lib.create("Stage");
  root->setName("stage");
  for (int p = 0; p < kPanels; ++p) {
    auto panelClip = lib.create("Panel");
    panelClip->setName("panel" + std::to_string(p));
    panelClip->x = 10 + (p % 5) * 255, panelClip->y = 10 + (p / 5) * 160;
    if (p % 6 == 5) panelClip->rotation = 8;
    if (p % 4 == 1) panelClip->filters = {plat::GlowFilter{0xFFFF80, 1, 6, 6, 2, 1}};
    for (int i = 0; i < kItemsPerPanel; ++i) {
      plat::ClipPtr c;
      if (i % 3 == 2) {
        c = lib.create("TextField");
        c->picture.w = 80, c->picture.h = 24;
        c->setText(kLabels[(p + i) % 7]);
        c->textField->style = plat::TextStyle{16, 0xFFFFFF, "center", false};
      } else {
        c = lib.create("Item" + std::to_string((p + i) % 8));
      }
      c->setName("item" + std::to_string(i));
      c->x = (i % 5) * 50, c->y = (i / 5) * 30;  // the last row lies under the mask's edge
      c->alpha = i % 7 == 3 ? 0.6 : 1;
      panelClip->addChild(c);
    }
    root->addChild(panelClip);
  }
  return root;
}

void BM_Frame(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* soft = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!soft) {
    state.SkipWithError("no software renderer");
    if (target) SDL_FreeSurface(target);
    return;
  }
  {
    plat::Runtime rt(plat::Settings{}, true);
    rt.setRoot(buildTree(rt));
    plat::TweenSpec sway;
    sway.to = {{plat::Prop::X, 400}, {plat::Prop::Rotation, 20}};
    sway.seconds = 2;
    sway.yoyo = true;
    sway.repeat = -1;
    rt.tweens().start(rt.root()->child("panel7"), sway);
    // A clock text that changes every frame, as the level timer does once a second.
    plat::Clip* clock = rt.root()->child("panel0")->child("item2");
    frontend::Renderer renderer(soft);
    for (auto _ : state) {
      rt.runFrames(1);
      clock->setText(std::to_string(rt.frames()));
      renderer.draw(rt);
    }
    state.counters["frame_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  SDL_DestroyRenderer(soft);
  SDL_FreeSurface(target);
}

}  // namespace

BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);
