// The real game in the window, run under a virtual display.
//
//   plonvik_title_check languages OUTDIR
//     For English and for Arabic, Hindi, Japanese and Thai, each from a fresh save folder whose
//     record already holds that language: plays through the loading page to the title page,
//     saves OUTDIR/title_XX.png and checks that the title's texts are the language's own, that
//     the font chosen for every shown text has all its glyphs, and that the picture shows them.
//   plonvik_title_check mouse OUTDIR
//     Plays the opening pages with the mouse, through SDL's own event queue, in a window
//     stretched out of proportion: the language list, the play button, a level-select arrow and
//     a level button. Saves OUTDIR/mouse_*.png along the way.
//
// Exit status 0 when everything holds, 1 otherwise, 2 for a bad command line.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game/game_setup.h"
#include "frontend/text.h"
#include "frontend/window.h"
#include "platform/runtime.h"
#include "shell/lang/languages.h"
#include "shell/mainclass.h"
#include "shell/save_values.h"

namespace fs = std::filesystem;

namespace {

int failures = 0;

bool check(bool ok, const std::string& what) {
  if (!ok) {
    ++failures;
    std::cerr << "FAIL: " << what << "\n";
  }
  return ok;
}

// ---- Pictures ----

struct Picture {
  SDL_Surface* surface = nullptr;
  explicit Picture(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    check(loaded != nullptr, "the screenshot " + file.string() + " loads");
    if (!loaded) return;
    surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
  }
  ~Picture() {
    if (surface) SDL_FreeSurface(surface);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  std::uint32_t at(int x, int y) const {
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    return *reinterpret_cast<Uint32*>(row + x * 4) & 0xFFFFFF;
  }
  // The pixels covering a rectangle of the design area.
  template <class F>
  void each(const plat::Rect& design, int designW, int designH, F&& f) const {
    double sx = double(surface->w) / designW, sy = double(surface->h) / designH;
    int x0 = std::max(0, int(design.x * sx)), y0 = std::max(0, int(design.y * sy));
    int x1 = std::min(surface->w, int((design.x + design.w) * sx));
    int y1 = std::min(surface->h, int((design.y + design.h) * sy));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) f(x, y, at(x, y));
  }
};

bool near(std::uint32_t a, std::uint32_t b) {
  auto d = [&](int shift) { return std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)); };
  return d(16) <= 24 && d(8) <= 24 && d(0) <= 24;
}

// Distinct colours over the whole picture, sampled: a blank or one-colour picture has few.
std::size_t colourCount(const Picture& p) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < p.surface->h; y += 3)
    for (int x = 0; x < p.surface->w; x += 3) colours.insert(p.at(x, y));
  return colours.size();
}

// Pixels of a design rectangle that differ between two pictures of the same size.
int differingPixels(const Picture& a, const Picture& b, const plat::Rect& design, int w, int h) {
  if (!a.surface || !b.surface || a.surface->w != b.surface->w || a.surface->h != b.surface->h)
    return -1;
  int n = 0;
  a.each(design, w, h, [&](int x, int y, std::uint32_t c) { n += !near(c, b.at(x, y)); });
  return n;
}

// ---- Glyphs ----

struct ShownText {
  std::string where, text;
  bool bold = false;
};

// Every text the player can see now.
void collectShownTexts(const plat::Clip& c, std::vector<ShownText>& out) {
  if (!c.visible) return;
  if (c.textField && !c.textField->text.empty())
    out.push_back({c.path(), c.textField->text, c.textField->style.bold});
  for (const auto& child : c.children()) collectShownTexts(*child, out);
}

std::string codePoint(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

// Each text has a glyph for every character in the font the window's text drawing picks for
// it: nothing of it would show as an empty box.
void checkGlyphs(const std::vector<ShownText>& texts) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* soft = SDL_CreateSoftwareRenderer(target);
  {
    frontend::TextRenderer fonts(soft);
    for (const ShownText& t : texts)
      if (auto missing = fonts.missingGlyph(t.text, t.bold))
        check(false, t.where + " \"" + t.text + "\" has no glyph for " + codePoint(*missing));
  }
  SDL_DestroyRenderer(soft);
  SDL_FreeSurface(target);
}

// ---- The game in a window ----

// A fresh save folder, removed again at the end.
class SaveFolder {
 public:
  explicit SaveFolder(const std::string& tag)
      : path_(fs::temp_directory_path() /
              ("plonvik_title_check_" + std::to_string(getpid()) + "_" + tag)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~SaveFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The record the game keeps after a player chose `language` in the list.
void storeLanguage(const fs::path& folder, const shell::Language& language) {
  plat::SaveRecord record(shell::kRecordName, folder);
  record.set("strloc", static_cast<double>(language.number));
  record.set("loc1", std::string(language.displayName));
  record.set("loc2", static_cast<double>(language.flagState));
  check(record.flush(), "the record holding " + std::string(language.tableName) + " is written");
}

class GameInWindow {
 public:
  explicit GameInWindow(const fs::path& saveFolder) {
    game::GameOptions options;
    options.assets = PLONVIK_DEFAULT_ASSETS;
    options.saveDir = saveFolder;
    options.headless = false;
    rt_ = game::prepareRuntime(options);
    window_ = std::make_unique<frontend::Window>(*rt_);  // before the document object
    game::startDocument(*rt_);
  }

  plat::Runtime& rt() { return *rt_; }
  frontend::Window& window() { return *window_; }
  shell::Mainclass& doc() { return shell::mainclass(); }

  // The window's own turns for ms of the wall clock: events, play, drawing.
  void turns(long long ms) {
    frontend::WindowOptions options;
    options.quitAfterMs = ms;
    window_->run(options);
  }

  // Through the loading page on the game clock: it lasts at least 100 display frames and then
  // 1000 ms more. A short while on the title page lets its captions fetch their texts.
  bool reachTitlePage() {
    const plat::Ms began = rt_->clock().now();
    for (int i = 0; i < 200 && doc().currentLabel() != "playPage"; ++i) rt_->advanceBy(100);
    if (!check(doc().currentLabel() == "playPage",
               "the title page follows the loading page (at '" + doc().currentLabel() + "')"))
      return false;
    check(rt_->frames() >= 100 && rt_->clock().now() - began >= 1000,
          "the loading page lasted 100 frames and a second (" + std::to_string(rt_->frames()) +
              " frames, " + std::to_string(rt_->clock().now() - began) + " ms)");
    rt_->advanceBy(200);
    turns(150);
    return true;
  }

  std::string text(const std::string& path) {
    plat::Clip* c = doc().find(path);
    check(c != nullptr, "the title page has " + path);
    return c ? c->text() : std::string();
  }

  plat::Rect bounds(const std::string& path) {
    plat::Clip* c = doc().find(path);
    return c ? c->boundsIn(nullptr) : plat::Rect{};
  }

  void checkNoErrors(const std::string& when) {
    for (const auto& e : rt_->errors()) check(false, when + ": the game reported: " + e);
  }

 private:
  // Declared first so that it goes last: the window hands the runtime's services back.
  std::unique_ptr<plat::Runtime> rt_;
  std::unique_ptr<frontend::Window> window_;
};

// ---- window/title-languages ----

struct TitleTexts {
  std::string play, title, caption;
};

// The language's lines IDS_TR_PLAY and IDS_TR_Title in assets/lang, and its name in the list.
struct Expected {
  int language;
  TitleTexts texts;
};
const Expected kTitleLanguages[] = {
    {10, {"العب", "هروب بلونفيك", "العربية"}},
    {13, {"खेलें", "प्लोनविक एस्केप", "हिंदी"}},
    {7, {"プレイ", "プロンヴィック・エスケープ", "日本語"}},
    {32, {"เล่น", "พลอนวิก เอสเคป", "ไทย"}},
};
const TitleTexts kEnglish = {"play", "Plonvik Escape", "english"};

std::string suffixOf(const shell::Language& l) {
  std::string_view table = l.tableName;
  return std::string(table.substr(table.find('_') + 1));
}

struct TitleShot {
  fs::path file;
  plat::Rect play, title, caption;  // design bounds of the three texts
  int designW = 0, designH = 0;
};

// Starts the game from a save folder holding `language` (none: a first start), shows the title
// page, checks its texts and glyphs and saves its picture.
TitleShot titleFor(const shell::Language* language, const TitleTexts& expected,
                   const fs::path& outDir) {
  std::string tag = language ? suffixOf(*language) : "EN";
  SaveFolder save("title_" + tag);
  if (language) storeLanguage(save.path(), *language);
  TitleShot shot;
  shot.file = outDir / ("title_" + tag + ".png");
  GameInWindow game(save.path());
  shot.designW = game.rt().settings().designWidth;
  shot.designH = game.rt().settings().designHeight;
  if (!game.reachTitlePage()) return shot;
  shell::Mainclass& doc = game.doc();
  check(doc.strloc == (language ? language->number : 1),
        tag + ": the game took its language from the record (strloc " + std::to_string(doc.strloc) +
            ")");
  const TitleTexts got = {game.text("play_btn.txt"), game.text("title1.txt"),
                          game.text("combobox.txt")};
  auto same = [&](const char* what, const std::string& g, const std::string& want) {
    check(g == want, tag + ": " + what + " reads \"" + g + "\", not \"" + want + "\"");
  };
  same("play_btn.txt", got.play, expected.play);
  same("title1.txt", got.title, expected.title);
  same("the language box caption", got.caption, expected.caption);
  if (language) {
    check(
        got.play != kEnglish.play && got.title != kEnglish.title && got.caption != kEnglish.caption,
        tag + ": the title page is not in English");
    if (plat::Clip* flag = doc.find("combobox.flag"))
      check(flag->currentState() == language->flagState,
            tag + ": the language box shows the language's flag (state " +
                std::to_string(flag->currentState()) + ")");
  }
  std::vector<ShownText> shown;
  collectShownTexts(doc, shown);
  checkGlyphs(shown);
  shot.play = game.bounds("play_btn");
  shot.title = game.bounds("title1");
  shot.caption = game.bounds("combobox.txt");
  check(game.window().saveScreenshot(shot.file), tag + ": the title page is saved");
  game.checkNoErrors(tag);
  return shot;
}

// The picture shows something, and in each text's place, something else than in English.
void compareWithEnglish(const TitleShot& shot, const TitleShot& english) {
  Picture mine(shot.file), theirs(english.file);
  if (!mine.surface || !theirs.surface) return;
  const std::string name = shot.file.filename().string();
  check(colourCount(mine) >= 20,
        name + " is not blank (" + std::to_string(colourCount(mine)) + " colours)");
  // The play button's caption is drawn in white on the button's green.
  int ink = 0;
  mine.each(shot.play, shot.designW, shot.designH,
            [&](int, int, std::uint32_t c) { ink += near(c, 0xFFFFFF); });
  check(ink >= 50,
        name + ": the play button's caption shows (" + std::to_string(ink) + " white pixels)");
  struct Place {
    const char* what;
    plat::Rect rect;
  };
  for (const Place& p : {Place{"play button", shot.play}, Place{"title", shot.title},
                         Place{"language box caption", shot.caption}}) {
    int changed = differingPixels(mine, theirs, p.rect, shot.designW, shot.designH);
    check(changed >= 30, name + ": the " + p.what + " differs from English (" +
                             std::to_string(changed) + " pixels)");
  }
}

void titleLanguages(const fs::path& outDir) {
  TitleShot english = titleFor(nullptr, kEnglish, outDir);
  for (const Expected& e : kTitleLanguages) {
    const shell::Language* language = shell::languageByNumber(e.language);
    if (!check(language != nullptr, "language " + std::to_string(e.language) + " exists")) continue;
    TitleShot shot = titleFor(language, e.texts, outDir);
    compareWithEnglish(shot, english);
  }
}

// ---- window/mouse-play ----

class Mouse {
 public:
  Mouse(GameInWindow& game, SDL_Window* window) : game_(game), window_(window) {}

  // The window pixel over a design point, for the window's size now.
  SDL_Point toWindow(plat::Point design) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const auto& s = game_.rt().settings();
    return {static_cast<int>(design.x * w / s.designWidth),
            static_cast<int>(design.y * h / s.designHeight)};
  }

  // False, after saying so, when the clip is not there to be pointed at.
  bool moveTo(const std::string& path) {
    plat::Clip* c = game_.doc().find(path);
    if (!check(c && c->shownOnStage(), "'" + path + "' is shown to be pointed at")) return false;
    SDL_Point p = toWindow(c->boundsIn(nullptr).centre());
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = p.x, e.motion.y = p.y;
    e.motion.xrel = p.x - at_.x, e.motion.yrel = p.y - at_.y;
    SDL_PushEvent(&e);
    at_ = p;
    game_.turns(0);
    return true;
  }

  // Moves onto the clip, then presses and releases the left button there.
  bool tap(const std::string& path) {
    if (!moveTo(path)) return false;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = at_.x, e.button.y = at_.y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    game_.turns(0);
    return true;
  }

 private:
  GameInWindow& game_;
  SDL_Window* window_;
  SDL_Point at_{0, 0};
};

void mousePlay(const fs::path& outDir) {
  SaveFolder save("mouse");
  GameInWindow game(save.path());
  if (!game.reachTitlePage()) return;
  shell::Mainclass& doc = game.doc();
  auto shot = [&](const char* name) {
    check(game.window().saveScreenshot(outDir / name), std::string("saves ") + name);
  };

  // Stretched out of proportion, so that a mix-up of the axes or the scale misses its target.
  SDL_Window* sdl = SDL_GetWindowFromID(1);
  if (!check(sdl != nullptr, "the game's window is SDL's first")) return;
  SDL_SetWindowSize(sdl, 1024, 700);
  game.turns(100);
  Mouse mouse(game, sdl);

  // The language list drops while the pointer is over the box; a row's text picks.
  plat::Clip* list = doc.find("langbox");
  if (!check(list != nullptr, "the title page has its language list")) return;
  check(!list->visible, "the language list starts folded");
  mouse.tap("combobox");
  check(list->visible, "a tap on the language box opens the list");
  shot("mouse_list.png");
  const shell::Language& spanish = *shell::languageByNumber(12);
  const std::string row = "langbox.lb" + std::to_string(spanish.number);
  check(doc.find(row + ".txt") && doc.find(row + ".txt")->text() == spanish.displayName,
        "row 12 of the list reads " + std::string(spanish.displayName));
  mouse.tap(row + ".txt");
  check(doc.strloc == spanish.number,
        "the tap on Español picks language 12 (strloc " + std::to_string(doc.strloc) + ")");
  check(!list->visible, "the list folds once a language is picked");
  const TitleTexts spanishTexts = {game.text("play_btn.txt"), game.text("title1.txt"),
                                   game.text("combobox.txt")};
  // Spanish keeps the game's name as it is: only the play button's caption changes.
  check(spanishTexts.play == "jugar" && spanishTexts.title == "Plonvik Escape" &&
            spanishTexts.caption == spanish.displayName,
        "the title page reads in Spanish: \"" + spanishTexts.play + "\", \"" + spanishTexts.title +
            "\", \"" + spanishTexts.caption + "\"");
  {
    plat::SaveRecord stored(shell::kRecordName, save.path());
    stored.open();
    check(shell::wholeNumberIn(stored.get("strloc"), 1, 33) == spanish.number &&
              shell::textValue(stored.get("loc1")) == std::string(spanish.displayName),
          "the record keeps the language picked");
  }
  shot("mouse_title_es.png");

  mouse.tap("play_btn");
  check(doc.currentLabel() == "levelpage",
        "the play button leads to the level select (at '" + doc.currentLabel() + "')");
  game.turns(100);
  plat::Clip* strip = doc.find("coml.comlevel");
  if (!check(strip != nullptr, "the level select has its strip")) return;
  shot("mouse_levels_before.png");

  // An arrow moves the strip by a position, over one second.
  const bool toFirst = doc.find("nextlevel") && doc.find("nextlevel")->visible;
  const double from = strip->x, to = from + (toFirst ? 1000 : -1000);
  mouse.tap(toFirst ? "nextlevel" : "prevlevel");
  game.rt().advanceBy(500);
  check(strip->x != from && strip->x != to,
        "half way through the tween the strip is on its way (x " + std::to_string(strip->x) + ")");
  game.rt().advanceBy(600);
  game.turns(100);
  check(strip->x == to, "a second after the arrow the strip stands one position on (x " +
                            std::to_string(strip->x) + ", expected " + std::to_string(to) + ")");
  shot("mouse_levels_after.png");
  {
    Picture before(outDir / "mouse_levels_before.png"), after(outDir / "mouse_levels_after.png");
    plat::Rect shown = game.bounds("coml");
    int changed = differingPixels(before, after, shown, game.rt().settings().designWidth,
                                  game.rt().settings().designHeight);
    check(changed >= 1000,
          "the moved strip shows other levels (" + std::to_string(changed) + " pixels)");
  }

  // An open level button in sight starts its level.
  const plat::Rect inSight = game.bounds("coml");
  int chosen = 0;
  for (int n = 1; n <= doc.selectCnt && n <= shell::Mainclass::kLevels && !chosen; ++n) {
    plat::Clip* button = strip->child("levl" + std::to_string(n));
    if (button && button->currentState() == 2 &&
        inSight.contains(button->boundsIn(nullptr).centre()))
      chosen = n;
  }
  if (!check(chosen > 0, "an open level button is in sight")) return;
  mouse.tap("coml.comlevel.levl" + std::to_string(chosen));
  check(doc.currentLabel() == "addlevel",
        "the level button leads to the game page (at '" + doc.currentLabel() + "')");
  check(doc.lev == chosen, "the game page plays level " + std::to_string(chosen) + " (lev " +
                               std::to_string(doc.lev) + ")");
  game.turns(200);
  plat::Clip* scene = game::currentLevel();
  check(scene && scene->className() == "level" + std::to_string(chosen),
        "the game page hosts the level's scene");
  shot("mouse_game.png");
  game.checkNoErrors("mouse play");
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (argc != 3 || (mode != "languages" && mode != "mouse")) {
    std::cerr << "usage: plonvik_title_check languages|mouse OUTDIR\n";
    return 2;
  }
  fs::path outDir = argv[2];
  try {
    fs::create_directories(outDir);
    if (mode == "languages")
      titleLanguages(outDir);
    else
      mousePlay(outDir);
  } catch (const std::exception& e) {
    check(false, std::string("stopped by an error: ") + e.what());
  }
  if (failures == 0) std::cout << "title check (" << mode << ") passed: " << outDir << "\n";
  return failures == 0 ? 0 : 1;
}
