// The real game in the window, run under a virtual display.
//
//   plonvik_title_check languages OUTDIR
//     For English and for Arabic, Hindi, Japanese and Thai, each from a fresh save folder whose
//     record already holds that language: plays through the loading page to the title page,
//     saves OUTDIR/title_XX.png and checks that the title's texts are the language's own, that
//     the font chosen for every shown text has all its glyphs, and that the picture shows them.
//   plonvik_title_check fit OUTDIR
//     In every language of the list, on every page (the game page with a level, its quit
//     dialog and options panel among them): each text the player sees fits its box, on one
//     line where the box holds one line.
//   plonvik_title_check mouse OUTDIR
//     Plays the opening pages with the mouse, through SDL's own event queue, in a window
//     stretched out of proportion: the language list, the play button, a level-select arrow and
//     a level button. Saves OUTDIR/mouse_*.png along the way.
//
// Exit status 0 when everything holds, 1 otherwise, 2 for a bad command line.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "frontend/text.h"
#include "platform/runtime.h"
#include "shell/lang/languages.h"
#include "shell/mainclass.h"
#include "shell/save_values.h"
#include "tests/window/game_in_window.h"
#include "tests/window/mouse_driver.h"
#include "tests/window/pictures.h"
#include "tests/window/tool_checks.h"

namespace fs = std::filesystem;

namespace {

using wintools::check;
using wintools::GameInWindow;
using wintools::Mouse;
using wintools::near;
using wintools::Picture;
using wintools::SaveFolder;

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

// ---- A stored language ----

// The record the game keeps after a player chose `language` in the list.
void storeLanguage(const fs::path& folder, const shell::Language& language) {
  plat::SaveRecord record(shell::kRecordName, folder);
  record.set("strloc", static_cast<double>(language.number));
  record.set("loc1", std::string(language.displayName));
  record.set("loc2", static_cast<double>(language.flagState));
  check(record.flush(), "the record holding " + std::string(language.tableName) + " is written");
}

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
  game.screenshot(shot.file);
  game.checkNoErrors(tag);
  return shot;
}

// The picture shows something, and in each text's place, something else than in English.
void compareWithEnglish(const TitleShot& shot, const TitleShot& english) {
  Picture mine(shot.file), theirs(english.file);
  if (!mine.loaded() || !theirs.loaded()) return;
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

// ---- window/texts-fit ----

// A text is laid out as the window lays it out (frontend/renderer.cpp): at its size on the
// display, broken into lines at the box's width.
void checkFits(const plat::Clip& c, frontend::TextRenderer& fonts, const std::string& where,
               bool evenHidden) {
  if (!c.visible && !evenHidden) return;
  if (c.textField && !c.textField->text.empty() && c.picture.w > 0) {
    const plat::TextStyle& style = c.textField->style;
    const plat::Rect box = c.boundsIn(nullptr);
    const double scale = box.w / c.picture.w;
    const int px = std::max(1, static_cast<int>(std::lround(style.size * scale)));
    const auto align = frontend::alignOf(style.align);
    const std::string& text = c.textField->text;
    const frontend::TextImage* laid =
        fonts.image(text, px, style.bold, static_cast<int>(std::floor(box.w)), align);
    const frontend::TextImage* oneLine = fonts.image(text, px, style.bold, 0, align);
    if (laid && oneLine) {
      const int lines = static_cast<int>(std::lround(double(laid->h) / oneLine->h));
      check(laid->w <= box.w + 1, where + ": " + c.path() + " \"" + text + "\" is " +
                                      std::to_string(laid->w) + " wide in a box of " +
                                      std::to_string(int(box.w)));
      // A line of some scripts stands taller than its box and still shows whole.
      check(lines <= 1 || laid->h <= box.h + 4,
            where + ": " + c.path() + " \"" + text + "\" takes " + std::to_string(lines) +
                " lines, " + std::to_string(laid->h) + " high in a box of " +
                std::to_string(int(box.h)));
    }
  }
  for (const auto& child : c.children()) checkFits(*child, fonts, where, evenHidden);
}

void textsFit() {
  SaveFolder save("fit");
  GameInWindow game(save.path());
  if (!game.reachTitlePage()) return;
  shell::Mainclass& doc = game.doc();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* soft = SDL_CreateSoftwareRenderer(target);
  {
    frontend::TextRenderer fonts(soft);
    for (const shell::Language& language : shell::languages()) {
      doc.strloc = language.number;
      doc.getLanguage();
      for (const char* page :
           {"playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"}) {
        if (std::string_view(page) == "addlevel") doc.lev = 3;
        doc.gotoPage(page);
        game.rt().advanceBy(300);  // the page's captions fetch their texts
        const std::string where = suffixOf(language) + " " + page;
        checkFits(doc, fonts, where, false);
        if (plat::Clip* quit = doc.find("gamesClose_mc")) checkFits(*quit, fonts, where, true);
      }
    }
  }
  SDL_DestroyRenderer(soft);
  SDL_FreeSurface(target);
  game.checkNoErrors("texts fit");
}

// ---- window/mouse-play ----

void mousePlay(const fs::path& outDir) {
  SaveFolder save("mouse");
  GameInWindow game(save.path());
  if (!game.reachTitlePage()) return;
  shell::Mainclass& doc = game.doc();
  auto shot = [&](const char* name) { game.screenshot(outDir / name); };

  // Stretched out of proportion, so that a mix-up of the axes or the scale misses its target.
  SDL_Window* sdl = game.sdlWindow();
  if (!check(sdl != nullptr, "the game's window is there")) return;
  SDL_SetWindowSize(sdl, 1024, 700);
  game.turns(100);
  Mouse mouse(game);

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
  plat::Clip* scene = game.find("level");
  check(scene && scene->className() == "level" + std::to_string(chosen),
        "the game page hosts the level's scene");
  shot("mouse_game.png");
  game.checkNoErrors("mouse play");
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (argc != 3 || (mode != "languages" && mode != "mouse" && mode != "fit")) {
    std::cerr << "usage: plonvik_title_check languages|mouse|fit OUTDIR\n";
    return 2;
  }
  fs::path outDir = argv[2];
  try {
    fs::create_directories(outDir);
    if (mode == "languages")
      titleLanguages(outDir);
    else if (mode == "fit")
      textsFit();
    else
      mousePlay(outDir);
  } catch (const std::exception& e) {
    check(false, std::string("stopped by an error: ") + e.what());
  }
  const bool passed = wintools::failureCount() == 0;
  if (passed) std::cout << "title check (" << mode << ") passed: " << outDir << "\n";
  return passed ? 0 : 1;
}
