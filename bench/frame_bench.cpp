// Display frames of the window, drawn with SDL's software renderer onto a kept 1280x800
// surface as the window's own surface is:
//   frame/levelN/busiestK/{whole,one,none}: the K-th busiest view of level N (most clips
//     drawn), drawn whole (as when the view is entered), after one of its clips changed (a
//     mid-sized one shown and hidden in turn), and with nothing changed.
//   frame/clips500: a synthetic tree of 500 clips, a tween and a text changing every frame,
//     the game's update included.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/game/game_setup.h"
#include "frontend/renderer.h"
#include "platform/runtime.h"
#include "shell/mainclass.h"

namespace {

namespace fs = std::filesystem;

// A software renderer on a surface of the design size.
struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  ~Canvas() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

// The game on a level's game page, headless, on a save folder of its own.
struct LevelGame {
  explicit LevelGame(int level)
      : saves(fs::temp_directory_path() / ("plonvik-frame-bench-" + std::to_string(getpid()))) {
    fs::remove_all(saves);
    fs::create_directories(saves);
    rt = game::startGame({PLONVIK_DEFAULT_ASSETS, saves, true});
    rt->runFrames(100);
    rt->advanceBy(1000);
    rt->runFrames(1);
    rt->advanceBy(0);
    auto& doc = shell::mainclass();
    doc.lev = level;
    doc.gotoPage("addlevel");
    rt->advanceBy(0);
    scene = game::currentLevel();
  }
  ~LevelGame() {
    rt.reset();
    fs::remove_all(saves);
  }
  // The scene's views: its labelled states.
  std::vector<std::string> views() const {
    std::vector<std::string> out;
    if (scene && scene->clipClass())
      for (auto& [label, state] : scene->clipClass()->labels) out.push_back(label);
    return out;
  }
  bool show(const std::string& view) {
    if (!scene || !scene->gotoAndStop(view)) return false;
    rt->advanceBy(0);
    return scene == game::currentLevel() && scene->currentLabel() == view;
  }

  fs::path saves;
  std::unique_ptr<plat::Runtime> rt;
  plat::Clip* scene = nullptr;
};

// The three views of a level that draw the most clips, busiest first.
const std::vector<std::pair<std::string, std::size_t>>& busiestViews(int level) {
  static std::map<int, std::vector<std::pair<std::string, std::size_t>>> known;
  auto it = known.find(level);
  if (it != known.end()) return it->second;
  auto& views = known[level];
  Canvas canvas;
  LevelGame game(level);
  for (const std::string& view : game.views()) {
    frontend::Renderer drawing(canvas.renderer, canvas.surface);
    if (!game.show(view)) continue;
    drawing.draw(*game.rt);
    views.emplace_back(view, drawing.clipsDrawn());
  }
  std::stable_sort(views.begin(), views.end(),
                   [](auto& a, auto& b) { return a.second > b.second; });
  if (views.size() > 3) views.resize(3);
  return views;
}

// A clip of the view with a picture of middling size: the one that changes.
plat::Clip* middlingClip(plat::Clip& root) {
  std::vector<std::pair<double, plat::Clip*>> shown;
  auto walk = [&](auto& self, plat::Clip& c) -> void {
    if (!c.visible) return;
    if (!c.picture.empty() && c.children().empty()) {
      plat::Rect b = c.boundsIn(nullptr);
      shown.emplace_back(b.w * b.h, &c);
    }
    for (auto& child : c.children()) self(self, *child);
  };
  walk(walk, root);
  if (shown.empty()) return nullptr;
  std::sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.first < b.first; });
  return shown[shown.size() / 2].second;
}

enum class Change { Whole, One, None };

void levelFrame(benchmark::State& state, int level, int rank, Change change) {
  const auto& views = busiestViews(level);
  if (static_cast<std::size_t>(rank) >= views.size()) {
    state.SkipWithError("level not built or too few views");
    return;
  }
  Canvas canvas;
  LevelGame game(level);
  if (!game.show(views[rank].first)) {
    state.SkipWithError("view not reached");
    return;
  }
  frontend::Renderer drawing(canvas.renderer, canvas.surface);
  drawing.draw(*game.rt);
  plat::Clip* changing = middlingClip(*game.rt->root());
  for (auto _ : state) {
    if (change == Change::Whole) drawing.redrawAll();
    if (change == Change::One && changing) changing->visible = !changing->visible;
    benchmark::DoNotOptimize(drawing.draw(*game.rt).size());
  }
  state.SetLabel(views[rank].first + ", " + std::to_string(views[rank].second) + " clips");
}

// ---- 500 clips ----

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

void BM_Clips500(benchmark::State& state) {
  Canvas canvas;
  if (!canvas.renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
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
  frontend::Renderer renderer(canvas.renderer, canvas.surface);
  for (auto _ : state) {
    rt.runFrames(1);
    clock->setText(std::to_string(rt.frames()));
    renderer.draw(rt);
  }
}

}  // namespace

BENCHMARK(BM_Clips500)->Name("frame/clips500")->Unit(benchmark::kMillisecond);

// Levels one to eight; a level not built yet is skipped.
#define PLONVIK_LEVEL_FRAMES(N, K)                                                      \
  BENCHMARK_CAPTURE(levelFrame, level##N##_busiest##K##_whole, N, K - 1, Change::Whole) \
      ->Unit(benchmark::kMillisecond);                                                  \
  BENCHMARK_CAPTURE(levelFrame, level##N##_busiest##K##_one, N, K - 1, Change::One)     \
      ->Unit(benchmark::kMillisecond);                                                  \
  BENCHMARK_CAPTURE(levelFrame, level##N##_busiest##K##_none, N, K - 1, Change::None)   \
      ->Unit(benchmark::kMicrosecond);
#define PLONVIK_LEVEL(N)     \
  PLONVIK_LEVEL_FRAMES(N, 1) \
  PLONVIK_LEVEL_FRAMES(N, 2) \
  PLONVIK_LEVEL_FRAMES(N, 3)
PLONVIK_LEVEL(1)
PLONVIK_LEVEL(2)
PLONVIK_LEVEL(3)
PLONVIK_LEVEL(4)
PLONVIK_LEVEL(5)
PLONVIK_LEVEL(6)
PLONVIK_LEVEL(7)
PLONVIK_LEVEL(8)
