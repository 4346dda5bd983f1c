#include "tests/window/game_in_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "app/game/game_setup.h"
#include "frontend/renderer.h"
#include "tests/window/pictures.h"
#include "tests/window/tool_checks.h"

namespace fs = std::filesystem;

namespace wintools {

namespace {
// Pixels a whole drawing may differ by from one made of redrawn rectangles.
constexpr int kSamplingSlack = 40;
// The fewest pixels name tags must change on a display for the check that none are drawn.
constexpr int kFewestTagPixels = 150;
}  // namespace

GameInWindow::GameInWindow(const fs::path& saveFolder) {
  game::GameOptions options;
  options.assets = PLONVIK_DEFAULT_ASSETS;
  options.saveDir = saveFolder;
  options.headless = false;
  rt_ = game::prepareRuntime(options);
  window_ = std::make_unique<frontend::Window>(*rt_);  // before the document object
  game::startDocument(*rt_);
}

GameInWindow::~GameInWindow() = default;

shell::Mainclass& GameInWindow::doc() {
  return shell::mainclass();
}

SDL_Window* GameInWindow::sdlWindow() const {
  // Windows of games run before this one in the same process are closed, and SDL numbers
  // windows from 1 without reuse: the first number that answers is this game's.
  for (Uint32 id = 1; id < 256; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

void GameInWindow::turns(long long ms) {
  frontend::WindowOptions options;
  options.quitAfterMs = ms;
  window_->run(options);
}

void GameInWindow::heldTurn() {
  frontend::WindowOptions options;
  options.quitAfterMs = 0;
  options.holdClock = true;
  window_->run(options);
}

bool GameInWindow::reachTitlePage() {
  const plat::Ms began = rt_->clock().now();
  for (int i = 0; i < 200 && doc().currentLabel() != "playPage"; ++i) rt_->advanceBy(100);
  if (!check(doc().currentLabel() == "playPage",
             "the title page follows the loading page (at '" + doc().currentLabel() + "')"))
    return false;
  check(rt_->frames() >= 100 && rt_->clock().now() - began >= 1000,
        "the loading page lasted 100 frames and a second (" + std::to_string(rt_->frames()) +
            " frames, " + std::to_string(rt_->clock().now() - began) + " ms)");
  // A short while on the title page lets its captions fetch their texts.
  rt_->advanceBy(200);
  turns(150);
  return true;
}

plat::Clip* GameInWindow::find(const std::string& path) {
  if (path == "level") return game::currentLevel();
  if (path.rfind("level.", 0) == 0) {
    plat::Clip* scene = game::currentLevel();
    return scene ? scene->find(path.substr(6)) : nullptr;
  }
  return doc().find(path);
}

std::string GameInWindow::text(const std::string& path) {
  plat::Clip* c = find(path);
  check(c != nullptr, "the display has " + path);
  return c ? c->text() : std::string();
}

plat::Rect GameInWindow::bounds(const std::string& path) {
  plat::Clip* c = find(path);
  return c ? c->boundsIn(nullptr) : plat::Rect{};
}

std::optional<plat::Value> GameInWindow::field(const std::string& name) {
  auto dot = name.rfind('.');
  std::string owner = dot == std::string::npos ? "level" : name.substr(0, dot);
  plat::Clip* c = owner == "shell" ? &doc() : find(owner);
  if (!c) return std::nullopt;
  return c->field(dot == std::string::npos ? name : name.substr(dot + 1));
}

bool GameInWindow::screenshot(const fs::path& file) {
  bool saved = check(window_->saveScreenshot(file), "saves " + file.string());
  checkSameAsWholeDrawing(file.filename().string());
  if (saved) checkNoNameTags(file);
  return saved;
}

SDL_Surface* wholeDrawing(plat::Runtime& rt, int w, int h, Uint32 format, bool nameTags) {
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  SDL_Renderer* soft = whole ? SDL_CreateSoftwareRenderer(whole) : nullptr;
  if (!soft) {
    if (whole) SDL_FreeSurface(whole);
    return nullptr;
  }
  {
    frontend::Renderer drawing(soft, whole);
    drawing.showNameTags(nameTags);
    drawing.draw(rt);
  }
  SDL_DestroyRenderer(soft);
  return whole;
}

void GameInWindow::checkNoNameTags(const fs::path& file) {
  Picture shot(file);
  if (!shot.loaded()) return;
  SDL_Surface* tagged =
      wholeDrawing(*rt_, shot.width(), shot.height(), SDL_PIXELFORMAT_RGB888, true);
  SDL_Surface* plain =
      wholeDrawing(*rt_, shot.width(), shot.height(), SDL_PIXELFORMAT_RGB888, false);
  if (check(tagged && plain, file.filename().string() + ": drawings with and without tags")) {
    auto pixel = [](SDL_Surface* s, int x, int y) {
      return reinterpret_cast<const Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] &
             0xFFFFFF;
    };
    // What tags would add to this display, and how much of it the picture lacks.
    int tagPixels = 0, lacking = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const bool tag = !near(pixel(plain, x, y), pixel(tagged, x, y));
        tagPixels += tag;
        lacking += tag && !near(shot.at(x, y), pixel(tagged, x, y));
      }
    // Where no tag would show (a full-screen advert), there is nothing to tell apart.
    if (tagPixels >= kFewestTagPixels)
      check(lacking * 2 >= tagPixels,
            file.filename().string() + ": no name tags are drawn (of the " +
                std::to_string(tagPixels) + " pixels tags would change, " +
                std::to_string(lacking) + " show no tag)");
  }
  if (tagged) SDL_FreeSurface(tagged);
  if (plain) SDL_FreeSurface(plain);
}

void GameInWindow::checkSameAsWholeDrawing(const std::string& when) {
  SDL_Surface* shown = window_->keptSurface();
  if (!shown) return;
  SDL_Surface* whole =
      wholeDrawing(*rt_, shown->w, shown->h, shown->format->format, rt_->settings().nameTags);
  if (whole) {
    // Text stretched out of proportion is sampled a little differently where a rectangle's
    // edge cuts it: only clear differences count.
    int differing = 0;
    SDL_Rect box{shown->w, shown->h, 0, 0};
    int x1 = -1, y1 = -1;
    for (int y = 0; y < shown->h; ++y) {
      auto* a =
          reinterpret_cast<const Uint32*>(static_cast<Uint8*>(shown->pixels) + y * shown->pitch);
      auto* b =
          reinterpret_cast<const Uint32*>(static_cast<Uint8*>(whole->pixels) + y * whole->pitch);
      for (int x = 0; x < shown->w; ++x) {
        Uint8 ar, ag, ab, br, bg, bb;
        SDL_GetRGB(a[x], shown->format, &ar, &ag, &ab);
        SDL_GetRGB(b[x], whole->format, &br, &bg, &bb);
        if (std::abs(ar - br) + std::abs(ag - bg) + std::abs(ab - bb) <= 96) continue;
        ++differing;
        box.x = std::min(box.x, x), box.y = std::min(box.y, y);
        x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
    check(differing <= kSamplingSlack,
          when + ": the window shows what a whole drawing shows (" + std::to_string(differing) +
              " pixels differ, within x " + std::to_string(box.x) + ".." + std::to_string(x1) +
              ", y " + std::to_string(box.y) + ".." + std::to_string(y1) + ")");
    SDL_FreeSurface(whole);
  }
}

void GameInWindow::checkNoErrors(const std::string& when) {
  for (const auto& e : rt_->errors()) check(false, when + ": the game reported: " + e);
}

}  // namespace wintools
