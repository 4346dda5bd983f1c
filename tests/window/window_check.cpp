// The window's smoke check, run under a virtual display: opens the window on a few tinted
// clips and text fields in several scripts, clicks and presses Escape through SDL's own event
// queue, saves screenshots at the design size, stretched, and under a full-screen advert, and
// checks the pictures and the fonts. Exit status 0 when everything holds, 1 otherwise.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "frontend/renderer.h"
#include "frontend/text.h"
#include "frontend/window.h"
#include "platform/check_box.h"
#include "platform/runtime.h"
#include "tests/window/mouse_driver.h"
#include "tests/window/tool_checks.h"

namespace {

using wintools::check;

// A text in each script the game's languages are written in.
struct Sample {
  const char* script;
  const char* text;
};
const Sample kSamples[] = {
    {"Latin", "Plonvik Escape: Level 1 — Ünïcödé"},
    {"Cyrillic", "Побег из комнаты"},
    {"Greek", "Απόδραση από το δωμάτιο"},
    {"Arabic", "مرحبا بكم في اللعبة"},
    {"Persian", "فرار از اتاق"},
    {"Hebrew", "בריחה מהחדר"},
    {"Devanagari", "कमरे से बाहर निकलो"},
    {"Thai", "หนีออกจากห้อง"},
    {"Chinese", "逃离房间"},
    {"Japanese", "部屋からの脱出です"},
    {"Korean", "방 탈출 게임"},
};

constexpr std::uint32_t kStage = 0x2E3440, kRed = 0xD04040, kSlot = 0x40A060;
constexpr std::uint32_t kAdvertScreen = 0x1C1F26, kAdvertMark = 0xF2C14E, kBanner = 0xB8B8B8;

plat::ClipPtr box(plat::Runtime& rt, const char* cls, double x, double y, double w, double h,
                  const char* name) {
  if (!rt.library().knows(cls)) {
    plat::ClipClass c;
    c.name = cls;
    c.width = w, c.height = h;
    rt.library().addClass(c);
  }
  auto clip = rt.library().create(cls);
  clip->setName(name);
  clip->x = x, clip->y = y;
  clip->picture.w = w, clip->picture.h = h;
  return clip;
}

plat::ClipPtr text(plat::Runtime& rt, const char* name, const std::string& s, double x, double y,
                   const char* align) {
  auto t = rt.library().create("TextField");
  t->setName(name);
  t->x = x, t->y = y;
  t->picture.w = 560, t->picture.h = 50;
  t->setText(s);
  t->textField->style = plat::TextStyle{30, 0xFFFFFF, align, false};
  return t;
}

void click(double x, double y) {
  const SDL_Point at{static_cast<int>(x), static_cast<int>(y)};
  wintools::pushButton(0, at, true);
  wintools::pushButton(0, at, false);
}

SDL_Surface* load(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  check(loaded != nullptr, "the screenshot " + path + " loads");
  if (!loaded) return nullptr;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  return rgb;
}

std::uint32_t pixelAt(SDL_Surface* s, int x, int y) {
  auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(*reinterpret_cast<Uint32*>(row + x * 4), s->format, &r, &g, &b);
  return (r << 16) | (g << 8) | b;
}

bool near(std::uint32_t a, std::uint32_t b) {
  auto d = [&](int shift) { return std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)); };
  return d(16) <= 6 && d(8) <= 6 && d(0) <= 6;
}

std::string hex(std::uint32_t c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", c);
  return buf;
}

// The screenshot is w x h and shows the scene at design points scaled to it.
void checkShot(const std::string& path, int w, int h) {
  SDL_Surface* shot = load(path);
  if (!shot) return;
  check(shot->w == w && shot->h == h, path + " is " + std::to_string(w) + "x" + std::to_string(h) +
                                          " (got " + std::to_string(shot->w) + "x" +
                                          std::to_string(shot->h) + ")");
  std::set<std::uint32_t> colours;
  for (int y = 0; y < shot->h; y += 3)
    for (int x = 0; x < shot->w; x += 3) colours.insert(pixelAt(shot, x, y));
  check(colours.size() >= 20,
        path + " is not blank (" + std::to_string(colours.size()) + " colours)");
  double sx = shot->w / 1280.0, sy = shot->h / 800.0;
  auto at = [&](double x, double y) {
    return pixelAt(shot, static_cast<int>(x * sx), static_cast<int>(y * sy));
  };
  SDL_Color tint = frontend::tintOf("FadedPanel");
  auto half = [&](int shift, int t) { return (((kStage >> shift) & 255) + t) / 2; };
  std::uint32_t faded = (half(16, tint.r) << 16) | (half(8, tint.g) << 8) | half(0, tint.b);
  // The faded panel's opaque child shows at the panel's alpha too, over the faded panel.
  auto halfOver = [&](int shift, std::uint32_t under) {
    return (((kRed >> shift) & 255) + ((under >> shift) & 255)) / 2;
  };
  std::uint32_t fadedChild =
      (halfOver(16, faded) << 16) | (halfOver(8, faded) << 8) | halfOver(0, faded);
  struct Expect {
    double x, y;
    std::uint32_t colour;
    const char* what;
  };
  const Expect expects[] = {
      {200, 140, kRed, "red_box's colour"},
      {1100, 140, kSlot, "slot1 inside the mask"},
      {1260, 140, kStage, "slot2 hidden by the mask"},
      {10, 500, kStage, "the stage's colour"},
      {1000, 140, faded, "faded at half alpha"},
      {880, 80, fadedChild, "an opaque child of the faded panel at its parent's alpha"},
      {500, 792, kBanner, "the advert banner"},
  };
  for (auto& ex : expects) {
    std::uint32_t got = at(ex.x, ex.y);
    check(near(got, ex.colour), path + ": " + ex.what + " at design " +
                                    std::to_string(static_cast<int>(ex.x)) + "," +
                                    std::to_string(static_cast<int>(ex.y)) + ": expected " +
                                    hex(ex.colour) + ", got " + hex(got));
  }
  // The glow of slot1 frames it from inside, on all four sides.
  auto lighter = [](std::uint32_t c, std::uint32_t than) {
    auto d = [&](int shift) { return int((c >> shift) & 255) - int((than >> shift) & 255); };
    return d(16) >= 25 && d(8) >= 25 && d(0) >= 25;
  };
  const std::pair<double, double> edges[] = {{1060.4, 100}, {1209, 100}, {1135, 40.4}, {1135, 159}};
  for (auto [x, y] : edges)
    check(lighter(at(x, y), kSlot),
          path + ": slot1's glow inside its edge at design " + std::to_string(static_cast<int>(x)) +
              "," + std::to_string(static_cast<int>(y)) + ", got " + hex(at(x, y)));
  SDL_FreeSurface(shot);
}

// A drawing of the whole display, as the window's first frame is.
SDL_Surface* wholeDrawing(plat::Runtime& rt, int w, int h) {
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* soft = SDL_CreateSoftwareRenderer(whole);
  {
    frontend::Renderer drawing(soft, whole);
    drawing.draw(rt);
  }
  SDL_DestroyRenderer(soft);
  return whole;
}

// A row of numbered tiles, as in a tile puzzle, their numbers shrunk to fit: a change to one
// tile redraws around it, into its neighbours' numbers, and the window, redrawing only there,
// shows what a whole drawing shows. At the design size and stretched out of proportion.
void checkPartialRedraws(plat::Runtime& rt) {
  struct Change {
    const char* what;
    std::function<void(plat::Clip& first, plat::Clip& second)> make;
  };
  const Change kChanges[] = {
      {"a tile's frame shown",
       [](plat::Clip& first, plat::Clip&) { first.children().front()->visible = true; }},
      {"two tiles swapped",
       [](plat::Clip& first, plat::Clip& second) {
         first.gotoAndStop(1);
         second.gotoAndStop(17);
       }},
  };
  const SDL_Point kSizes[] = {{1280, 800}, {960, 400}};
  for (const Change& change : kChanges)
    for (SDL_Point size : kSizes) {
      if (!rt.library().knows("Tile")) {
        plat::ClipClass tile;
        tile.name = "Tile";
        tile.width = tile.height = 76;
        tile.states = 18;
        tile.look = R"({"digits": [1, 18], "ink": "#1C1C20"})";
        rt.library().addClass(tile);
        // The frame of a picked tile: drawn by a look, whose reach is larger than the tile.
        plat::ClipClass frame;
        frame.name = "Frame";
        frame.width = frame.height = 76;
        frame.look = R"({"shape": "frame"})";
        rt.library().addClass(frame);
      }
      auto root = box(rt, "Stage", 0, 0, 1280, 800, "stage");
      root->colour = kStage;
      std::vector<plat::Clip*> tiles;
      for (int i = 0; i < 4; ++i) {
        auto t = rt.library().create("Tile");
        t->x = 300 + 80 * i, t->y = 150;
        t->picture.w = t->picture.h = 76;
        t->gotoAndStop(18 - i);
        auto frame = box(rt, "Frame", 0, 0, 76, 76, "picked");
        frame->colour = 0xFFFFFF;
        frame->visible = false;
        t->addChild(frame);
        tiles.push_back(t.get());
        root->addChild(t);
      }
      rt.setRoot(root);
      SDL_Surface* shown =
          SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888);
      SDL_Renderer* soft = SDL_CreateSoftwareRenderer(shown);
      std::size_t redrawn = 0;
      {
        frontend::Renderer window(soft, shown);
        window.draw(rt);
        change.make(*tiles[0], *tiles[1]);
        for (const SDL_Rect& r : window.draw(rt)) redrawn += static_cast<std::size_t>(r.w) * r.h;
      }
      SDL_DestroyRenderer(soft);
      const std::string when =
          std::string(change.what) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y);
      check(redrawn > 0 && redrawn < static_cast<std::size_t>(size.x) * size.y / 4,
            when + ": only around the change is redrawn");
      SDL_Surface* whole = wholeDrawing(rt, size.x, size.y);
      int differing = 0;
      for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) differing += pixelAt(shown, x, y) != pixelAt(whole, x, y);
      check(differing == 0, when + ": the redrawn window shows what a whole drawing shows (" +
                                std::to_string(differing) + " pixels differ)");
      SDL_FreeSurface(whole);
      SDL_FreeSurface(shown);
    }
}

}  // namespace

int main(int argc, char** argv) {
  std::string shotPath = argc > 1 ? argv[1] : "window_check.png";
  plat::Runtime rt(plat::Settings{}, false);

  auto root = box(rt, "Stage", 0, 0, 1280, 800, "stage");
  root->colour = kStage;
  auto red = box(rt, "RedBox", 40, 40, 200, 120, "red_box");
  red->colour = kRed;
  root->addChild(red);
  auto button = box(rt, "PlayBtn", 280, 40, 200, 120, "play_btn");
  button->buttonMode = true;
  int taps = 0;
  button->on(plat::EventType::Tap, "count", [&](plat::Event&) { ++taps; });
  root->addChild(button);
  auto turned = box(rt, "TurnedPanel", 620, 60, 160, 90, "turned");
  turned->rotation = 30;
  turned->filters = {plat::GlowFilter{0xFFE060, 1, 8, 8, 2, 1}};
  root->addChild(turned);
  auto faded = box(rt, "FadedPanel", 840, 40, 200, 120, "faded");
  faded->alpha = 0.5;
  auto fadedChild = box(rt, "FadedChild", 20, 20, 60, 60, "inner");
  fadedChild->colour = kRed;
  faded->addChild(fadedChild);
  root->addChild(faded);
  // A masked strip: the second slot lies outside the mask and must not show.
  auto bar = box(rt, "Clip", 1060, 40, 0, 0, "bar");
  bar->mask = plat::Rect{0, 0, 180, 120};
  for (auto [name, x] : {std::pair{"slot1", 0.0}, std::pair{"slot2", 190.0}}) {
    auto slot = box(rt, "Slot", x, 0, 150, 120, name);
    slot->colour = kSlot;
    // The bar's mask leaves its slot no room for a glow around it (a selected bar slot).
    if (x == 0) slot->filters = {plat::GlowFilter{0xFFFFFF, 1, 6, 6, 2, 1}};
    bar->addChild(slot);
  }
  root->addChild(bar);

  auto tick = rt.library().create("CheckBox");
  tick->setName("music_box");
  tick->x = 40, tick->y = 190;
  tick->as<plat::CheckBox>()->selected = true;
  tick->setText("Music");
  tick->textField->style = plat::TextStyle{26, 0xFFFFFF, "left", false};
  root->addChild(tick);

  double y = 260;
  int i = 0;
  for (auto& s : kSamples) {
    root->addChild(text(rt, s.script, s.text, i % 2 ? 660 : 40, y, i % 2 ? "right" : "left"));
    if (i++ % 2) y += 70;
  }
  int backs = 0;
  rt.lifecycle().onKey("check", [&](plat::Key k) { backs += k == plat::Key::Back; });
  rt.ads().showBanner("check", 320, 50, "bottom");
  rt.setRoot(root);

  {
    frontend::Window window(rt);
    auto play = [&](const std::string& path) {
      frontend::WindowOptions options;
      options.screenshot = path;
      options.screenshotAfterMs = 300;
      check(window.run(options) == 0, "the window saves " + path);
    };
    click(380, 100);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&k);
    play(shotPath);
    check(taps == 1, "a click on play_btn is one tap (got " + std::to_string(taps) + ")");
    check(backs == 1, "Escape is the back key (got " + std::to_string(backs) + ")");
    check(rt.frames() >= 5, "the game ran frames while the window was open");
    checkShot(shotPath, 1280, 800);

    // Resized out of proportion, the design area still fills the window exactly, and clicks
    // land on what is drawn under them.
    SDL_Window* sdlWindow = SDL_GetWindowFromID(1);
    check(sdlWindow != nullptr, "the window is SDL's first");
    if (sdlWindow) {
      SDL_SetWindowSize(sdlWindow, 960, 400);
      click(380 * 0.75, 100 * 0.5);
      std::string stretched = shotPath + ".stretched.png";
      play(stretched);
      check(taps == 2, "a click on play_btn in the stretched window is a tap (got " +
                           std::to_string(taps) + ")");
      checkShot(stretched, 960, 400);
      SDL_SetWindowSize(sdlWindow, 1280, 800);
    }

    // A full-screen advert covers everything; a tap closes it without reaching the game.
    rt.ads().makeReady();
    rt.ads().showInterstitial();
    std::string advert = shotPath + ".advert.png";
    play(advert);
    if (SDL_Surface* shot = load(advert)) {
      std::uint32_t got = pixelAt(shot, 380, 100);
      check(near(got, kAdvertScreen), "the advert covers play_btn: got " + hex(got));
      // Its mark says what it is without words: a star and "AD" on an amber badge.
      got = pixelAt(shot, 300, 160);
      check(near(got, kAdvertMark), "the advert shows its mark: got " + hex(got));
      SDL_FreeSurface(shot);
    }
    click(380, 100);
    frontend::WindowOptions briefly;
    briefly.quitAfterMs = 100;
    window.run(briefly);
    check(!rt.ads().interstitialShowing(), "a tap closes the advert");
    check(taps == 2, "the tap on the advert does not reach play_btn");
  }

  checkPartialRedraws(rt);

  // Every script's characters have glyphs in the font the text picks for them.
  {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(target);
    {
      frontend::TextRenderer fonts(soft);
      for (auto& s : kSamples) {
        auto missing = fonts.missingGlyph(s.text);
        char code[16] = "";
        if (missing) std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*missing));
        check(!missing, std::string(s.script) + " text has a glyph for every character (" + code +
                            " missing)");
      }
      check(fonts.missingGlyph("a\u0378b").has_value(), "an unassigned character is found missing");
    }
    SDL_DestroyRenderer(soft);
    SDL_FreeSurface(target);
  }

  if (wintools::failureCount() == 0) std::cout << "window check passed: " << shotPath << "\n";
  return wintools::failureCount() == 0 ? 0 : 1;
}
