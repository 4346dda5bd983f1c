// Levels one, three and seven played with the mouse in the real window, under a virtual display.
//
//   plonvik_level_check level1 OUTDIR
//     From the title page through the level select into level one, then its first steps with
//     clicks only: items picked into the bar from close-ups, item 8 selected and used on the
//     vase, the chain of items to the lamp, and item 15's panel opened and closed. Saves
//     OUTDIR/level1_start.png, level1_pg1.png (the main view, items in the bar) and
//     level1_panel.png (a close-up under an open item panel).
//   plonvik_level_check level3 OUTDIR
//     Likewise into level three: the window's latch, the dial of zoom4 solved by clicks, item 5
//     into the storage bar, the back button, the dial of zoom8, and item 10 selected and used
//     on the chair. Saves OUTDIR/level3_start.png, level3_bg1.png (the main view, an item in
//     the bar) and level3_zoom.png (the close-up the dial opened).
//   plonvik_level_check level7 OUTDIR
//     Likewise into level seven: item 1 picked and used on the box with the cross behind the
//     blocker, the glows of the selection, items 2 and 3, and item 3's panel slid in, its
//     button and item 6 clicked, and closed on the release of its close button. Saves
//     OUTDIR/level7_start.png, level7_bg1.png and level7_panel.png.
//
// The window is stretched out of proportion first, so that every click goes through the
// window's conversion from its pixels to the design area. After each step the scene's views,
// flags and bar are checked as the level's play scripts check them.
//
// Exit status 0 when everything holds, 1 otherwise, 2 for a bad command line.
#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/value.h"
#include "tests/window/game_in_window.h"
#include "tests/window/mouse_driver.h"
#include "tests/window/pictures.h"
#include "tests/window/tool_checks.h"

namespace fs = std::filesystem;

namespace {

using wintools::check;
using wintools::GameInWindow;
using wintools::Mouse;
using wintools::Picture;
using wintools::SaveFolder;

// Neither proportional to the design area nor a round scale of it.
constexpr int kWindowWidth = 1163, kWindowHeight = 707;

// The game with a mouse, and the checks a play script makes, each said with the step it
// belongs to.
class Play {
 public:
  Play(GameInWindow& game, Mouse& mouse) : game_(game), mouse_(mouse) {}

  // Each step ends with the window showing what drawing it whole shows: the rectangles it
  // redrew on the way left nothing stale.
  void step(std::string what) {
    if (!step_.empty()) game_.checkSameAsWholeDrawing(step_);
    step_ = std::move(what);
  }

  // A tap that cannot be made ends the play: what follows would fail for the same reason.
  bool tap(const std::string& path) { return mouse_.tap(path); }
  bool tapTo(const std::string& path, int state) { return mouse_.tapTo(path, state); }
  // Game time passes as a player waits, and the window shows a turn of it.
  void wait(plat::Ms ms) {
    game_.rt().advanceBy(ms);
    game_.turns(0);
  }

  bool label(const std::string& path, const std::string& want) {
    plat::Clip* c = game_.find(path);
    return verdict(c && c->currentLabel() == want, path + " shows '" + want + "'",
                   c ? "'" + c->currentLabel() + "'" : "no such clip");
  }
  bool state(const std::string& path, int want) {
    plat::Clip* c = game_.find(path);
    return verdict(c && c->currentState() == want, path + " shows state " + std::to_string(want),
                   c ? std::to_string(c->currentState()) : "no such clip");
  }
  // Whether the player can see it: it and every clip above it visible.
  bool visible(const std::string& path, bool want) {
    plat::Clip* c = game_.find(path);
    const bool shown = c && c->shownOnStage();
    return verdict(c && shown == want, path + (want ? " is shown" : " is hidden"),
                   c ? (shown ? "shown" : "hidden") : "no such clip");
  }
  bool alpha(const std::string& path, double want) {
    plat::Clip* c = game_.find(path);
    return verdict(c && std::abs(c->alpha - want) < 0.01, path + " has alpha " + plat::toText(want),
                   c ? plat::toText(c->alpha) : "no such clip");
  }
  bool number(const std::string& name, double want) { return field(name, plat::Value(want)); }
  bool flag(const std::string& name, bool want) { return field(name, plat::Value(want)); }
  bool text(const std::string& name, const std::string& want) {
    return field(name, plat::Value(want));
  }
  bool page(const std::string& want) {
    const std::string at = game_.doc().currentLabel();
    return verdict(at == want, "the page is '" + want + "'", "'" + at + "'");
  }

 private:
  bool field(const std::string& name, const plat::Value& want) {
    auto got = game_.field(name);
    return verdict(got && plat::sameValue(*got, want), name + " is " + plat::toText(want),
                   got ? plat::toText(*got) : "no such field");
  }
  bool verdict(bool ok, const std::string& expected, const std::string& got) {
    return check(ok, step_ + ": " + expected + " (got " + got + ")");
  }

  GameInWindow& game_;
  Mouse& mouse_;
  std::string step_;
};

// Title page, level select and the level's button, all by mouse; true once the level's scene
// is on the game page.
bool enterLevel(GameInWindow& game, Play& play, int level) {
  const std::string n = std::to_string(level);
  play.step("level " + n + ": the title page");
  if (!game.reachTitlePage() || !play.tap("play_btn") || !play.page("levelpage")) return false;
  game.turns(100);

  // The strip moves a position per arrow, over a second, towards the level's button.
  play.step("level " + n + ": the level select");
  const std::string button = "coml.comlevel.levl" + n;
  for (int moves = 0;; ++moves) {
    const plat::Rect inSight = game.bounds("coml");
    const plat::Rect at = game.bounds(button);
    if (at.empty()) return check(false, "the level select has " + button);
    if (inSight.contains(at.centre())) break;
    if (!check(moves < 8, "an arrow brings " + button + " into sight")) return false;
    const bool left = at.centre().x < inSight.centre().x;
    if (!play.tap(left ? "nextlevel" : "prevlevel")) return false;
    play.wait(1100);
  }
  game.turns(100);
  if (!play.state(button, 2)) return false;  // open to be played
  if (!play.tap(button) || !play.page("addlevel") || !play.number("shell.lev", level)) return false;
  // The scene starts playing 100 ms after its first view.
  play.wait(100);
  game.turns(100);
  plat::Clip* scene = game.find("level");
  return check(scene && scene->className() == "level" + n,
               "level " + n + ": the game page hosts the level's scene");
}

// The window drawn out of proportion.
bool stretchWindow(GameInWindow& game) {
  SDL_Window* sdl = game.sdlWindow();
  if (!check(sdl != nullptr, "the game's window is there")) return false;
  SDL_SetWindowSize(sdl, kWindowWidth, kWindowHeight);
  game.turns(100);
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl, &w, &h);
  return check(w == kWindowWidth && h == kWindowHeight,
               "the window takes the size " + std::to_string(kWindowWidth) + "x" +
                   std::to_string(kWindowHeight) + " (" + std::to_string(w) + "x" +
                   std::to_string(h) + ")");
}

// The screenshots show something, show different things, and the place of the bar's first
// slot shows the item picked into it.
void comparePictures(GameInWindow& game, const fs::path& start, const fs::path& withItem,
                     const fs::path& closeUp, const plat::Rect& firstSlot) {
  Picture empty(start), main(withItem), zoom(closeUp);
  if (!empty.loaded() || !main.loaded() || !zoom.loaded()) return;
  const int w = game.designWidth(), h = game.designHeight();
  for (const auto* p : {&main, &zoom}) {
    const fs::path& file = p == &main ? withItem : closeUp;
    check(p->width() == kWindowWidth && p->height() == kWindowHeight,
          file.filename().string() + " is of the window's size");
    const std::size_t colours = wintools::colourCount(*p);
    check(colours >= 50,
          file.filename().string() + " is not blank (" + std::to_string(colours) + " colours)");
  }
  const plat::Rect all{0, 0, double(w), double(h)};
  const int apart = wintools::differingPixels(main, zoom, all, w, h);
  check(apart >= kWindowWidth * kWindowHeight / 10,
        withItem.filename().string() + " and " + closeUp.filename().string() +
            " show different views (" + std::to_string(apart) + " pixels differ)");
  const int inSlot = wintools::differingPixels(empty, main, firstSlot, w, h);
  check(inSlot >= 100, withItem.filename().string() +
                           ": the bar's first slot shows the item picked into it (" +
                           std::to_string(inSlot) + " pixels differ from the empty bar)");
}

// ---- window/level1-mouse ----

void levelOne(const fs::path& outDir) {
  SaveFolder save("level1");
  GameInWindow game(save.path());
  if (!stretchWindow(game)) return;
  Mouse mouse(game);
  Play play(game, mouse);
  if (!enterLevel(game, play, 1)) return;

  play.step("level one starts");
  play.label("level", "pg1");
  play.flag("gamestart", true);
  play.visible("ophide", false);
  play.alpha("level.next_inv", 0.58);
  play.alpha("level.prev_inv", 0.58);
  play.number("level.inventory.pos1.free", 0);
  const plat::Rect firstSlot = game.bounds("level.inventory.pos1");
  game.screenshot(outDir / "level1_start.png");

  play.step("item 2 from s2");
  if (!play.tap("level.hit2")) return;
  play.label("level", "s2");
  play.visible("level.back_btn", true);
  if (!play.tap("level.object2")) return;
  play.visible("level.object2", false);
  play.flag("n2", true);
  play.number("level.inventory.pos1.objectId", 2);
  play.number("level.inventory.obj2.refid", 1);
  play.number("space", 1);
  if (!play.tap("level.back_btn")) return;
  play.label("level", "pg1");

  play.step("item 8 from s3");
  if (!play.tap("level.hit3") || !play.tap("level.object8") || !play.tap("level.back_btn")) return;
  play.label("level", "pg1");
  play.number("level.inventory.pos2.objectId", 8);
  game.screenshot(outDir / "level1_pg1.png");

  play.step("item 8 selected and used on the vase of s4");
  if (!play.tap("level.hit4")) return;
  play.label("level", "s4");
  if (!play.tap("level.inventory.obj8")) return;
  play.flag("h8", true);
  play.alpha("level.inventory.obj8", 0.4);
  if (!play.tap("level.flowerPot_mc.vase")) return;
  play.state("level.flowerPot_mc", 2);
  play.visible("level.back_btn", false);
  play.number("level.inventory.pos2.objectId", 0);
  play.wait(600);
  play.state("level.flowerPot_mc", 5);
  play.flag("ph2", true);
  play.visible("level.back_btn", true);
  if (!play.tap("level.flowerPot_mc.object12")) return;
  play.number("level.inventory.pos2.objectId", 12);
  if (!play.tap("level.back_btn")) return;
  play.state("level.ob13", 5);

  play.step("item 12 on the bag of s5, item 13 on the board of s6");
  if (!play.tap("level.hit5") || !play.tap("level.inventory.obj12") ||
      !play.tap("level.bag2_mc.bag_mc"))
    return;
  play.wait(600);
  play.flag("ph3", true);
  if (!play.tap("level.bag2_mc.object13") || !play.tap("level.back_btn")) return;
  if (!play.tap("level.hit6") || !play.tap("level.inventory.obj13") ||
      !play.tap("level.board_mc.door1"))
    return;
  play.wait(600);
  play.flag("ph4", true);
  if (!play.tap("level.board_mc.object14") || !play.tap("level.back_btn")) return;
  play.state("level.bag", 5);
  play.state("level.board1", 5);
  play.number("level.inventory.pos1.objectId", 2);
  play.number("level.inventory.pos2.objectId", 14);
  play.number("level.inventory.pos3.free", 0);

  play.step("item 5 from s7, the lamp of s8 gives item 15");
  if (!play.tap("level.hit7") || !play.tap("level.object5") || !play.tap("level.back_btn")) return;
  if (!play.tap("level.hit8") || !play.tap("level.lamp_mc.lamp_btn")) return;
  play.flag("ph5", true);
  play.state("level.lamp_mc", 3);
  if (!play.tap("level.inventory.obj5") || !play.tap("level.lamp_mc.lamp_mc1")) return;
  play.state("level.lamp_mc", 4);
  play.wait(200);
  play.flag("ph6", true);
  play.state("level.lamp_mc", 5);
  if (!play.tap("level.lamp_mc.object15")) return;
  play.number("level.inventory.pos3.objectId", 15);

  play.step("item 15's panel");
  if (!play.tap("level.inventory.obj15")) return;
  play.label("level", "s8");
  play.visible("level.panel3_mc", true);
  play.visible("level.inventory.obj15", false);
  play.flag("panel", true);
  play.flag("h15", true);
  game.turns(100);
  game.screenshot(outDir / "level1_panel.png");
  if (!play.tap("level.panel3_mc.close3")) return;
  play.visible("level.panel3_mc", false);
  play.visible("level.inventory.obj15", true);
  play.flag("panel", false);
  if (!play.tap("level.back_btn")) return;
  play.label("level", "pg1");

  comparePictures(game, outDir / "level1_start.png", outDir / "level1_pg1.png",
                  outDir / "level1_panel.png", firstSlot);
  game.checkNoErrors("level one");
}

// ---- window/level3-mouse ----

void levelThree(const fs::path& outDir) {
  SaveFolder save("level3");
  GameInWindow game(save.path());
  if (!stretchWindow(game)) return;
  Mouse mouse(game);
  Play play(game, mouse);
  if (!enterLevel(game, play, 3)) return;

  play.step("level three starts");
  play.label("level", "bg1");
  play.flag("gamestart", true);
  play.visible("level.back_btn", false);
  play.alpha("level.next_inv", 0.58);
  play.number("level.storagedevice.pos1.free", 0);
  play.text("backarray", "");
  const plat::Rect firstSlot = game.bounds("level.storagedevice.pos1");
  game.screenshot(outDir / "level3_start.png");

  play.step("the window's latch");
  if (!play.tap("level.hit1")) return;
  play.label("level", "zoom2");
  play.visible("level.back_btn", true);
  play.text("backarray", "bg1");
  if (!play.tap("level.zss6")) return;
  play.label("level", "zoom1");
  if (!play.tap("level.oh")) return;
  play.flag("open1", true);
  play.label("level", "zoom2");
  play.state("level.win", 2);
  if (!play.tap("level.back_btn")) return;
  play.label("level", "bg1");
  play.state("level.win", 2);

  play.step("the dial of zoom4 (7, 4, 2)");
  if (!play.tap("level.hit2")) return;
  play.label("level", "zoom3");
  play.state("level.cub.cu1", 1);
  if (!play.tap("level.zss1")) return;
  play.label("level", "zoom4");
  play.wait(100);  // the dial's pieces step only once armed
  // The dial shows its digit large: its picture changes with its state.
  const plat::Rect dial = game.bounds("level.slou1.s1");
  game.screenshot(outDir / "level3_dial1.png");
  if (!play.tapTo("level.slou1.s1", 7)) return;
  game.screenshot(outDir / "level3_dial7.png");
  {
    Picture one(outDir / "level3_dial1.png"), seven(outDir / "level3_dial7.png");
    if (one.loaded() && seven.loaded())
      check(wintools::differingPixels(one, seven, dial, game.designWidth(), game.designHeight()) >
                static_cast<int>(dial.w * dial.h / 50),
            "the dial's digit is drawn: its picture differs between states 1 and 7");
  }
  if (!play.tapTo("level.slou1.s1", 7) || !play.tapTo("level.slou1.s2", 4) ||
      !play.tapTo("level.slou1.s3", 2))
    return;
  play.flag("open2", false);
  play.wait(300);
  play.flag("open2", true);
  play.label("level", "zoom3");
  play.visible("level.zss1", false);
  play.state("level.cub.cu1", 2);
  play.visible("level.cub.cu1.thing5", true);
  game.turns(100);
  game.screenshot(outDir / "level3_zoom.png");

  play.step("item 5 into the storage bar");
  if (!play.tap("level.cub.cu1.thing5")) return;
  play.flag("th5", true);
  play.visible("level.cub.cu1.thing5", false);
  play.number("level.storagedevice.pos1.objectId", 5);
  play.number("level.storagedevice.stobj5.refid", 1);
  play.visible("level.storagedevice.stobj5", true);

  play.step("the back button to bg1");
  if (!play.tap("level.back_btn")) return;
  play.label("level", "bg1");
  play.visible("level.back_btn", false);
  play.state("level.cub.cu1", 2);
  game.turns(100);
  game.screenshot(outDir / "level3_bg1.png");

  play.step("the dial of zoom8 gives item 10");
  if (!play.tap("level.hit5")) return;
  play.label("level", "zoom7");
  if (!play.tap("level.zss2")) return;
  play.wait(100);
  for (int piece = 1; piece <= 9; ++piece)
    if (!play.tapTo("level.slou3.a" + std::to_string(piece), piece)) return;
  play.wait(300);
  play.flag("open4", true);
  play.label("level", "zoom7");
  if (!play.tap("level.cub1.cu2.thing10")) return;
  play.number("level.storagedevice.pos2.objectId", 10);
  if (!play.tap("level.back_btn")) return;
  play.label("level", "bg1");

  play.step("item 10 selected and used on the chair of zoom5");
  if (!play.tap("level.hit3")) return;
  play.label("level", "zoom5");
  if (!play.tap("level.storagedevice.stobj10")) return;
  play.alpha("level.storagedevice.stobj10", 0.4);
  play.text("dummy", "stobj10");
  if (!play.tap("level.chair.hitstobj1")) return;
  play.flag("use1", true);
  play.text("dummy", "");
  play.visible("level.storagedevice.stobj10", false);
  play.number("level.storagedevice.pos2.objectId", 0);
  play.state("level.chair", 2);
  play.wait(800);
  play.state("level.chair", 6);
  if (!play.tap("level.chair.hj.thing7")) return;
  play.flag("th7", true);
  play.number("level.storagedevice.pos2.objectId", 7);
  if (!play.tap("level.back_btn")) return;
  play.label("level", "bg1");

  comparePictures(game, outDir / "level3_start.png", outDir / "level3_bg1.png",
                  outDir / "level3_zoom.png", firstSlot);
  game.checkNoErrors("level three");
}

// ---- window/level7-mouse ----

void levelSeven(const fs::path& outDir) {
  SaveFolder save("level7");
  GameInWindow game(save.path());
  if (!stretchWindow(game)) return;
  Mouse mouse(game);
  Play play(game, mouse);
  if (!enterLevel(game, play, 7)) return;

  play.step("level seven starts in bg1");
  play.label("level", "bg1");
  play.flag("gamestart", true);
  play.visible("level.back_btn", false);
  play.visible("level.stop_mc", false);
  const plat::Rect firstSlot = game.bounds("level.storagedevice.pos1");
  game.screenshot(outDir / "level7_start.png");

  play.step("item 1 on the box with the cross, behind the blocker");
  if (!play.tap("level.thing1")) return;
  play.number("level.storagedevice.pos1.objectId", 1);
  if (!play.tap("level.hit1")) return;
  play.label("level", "zoom8");
  if (!play.tap("level.storagedevice.stobj1")) return;
  play.number("level.storagedevice.stobj1.glows", 1);
  play.number("level.storagedevice.pos1.glows", 1);
  if (!play.tap("level.plusbox.hitstobj1")) return;
  play.flag("use1", true);
  play.visible("level.stop_mc", true);
  play.number("level.storagedevice.pos1.glows", 0);
  play.wait(1300);
  play.state("level.plusbox", 5);
  play.visible("level.stop_mc", false);
  if (!play.tap("level.plusbox.thing2") || !play.tap("level.plusbox.thing3")) return;
  play.number("level.storagedevice.pos2.objectId", 3);
  game.turns(100);
  game.screenshot(outDir / "level7_zoom.png");

  play.step("item 3's panel in, its button, item 6, and out on the release of its close");
  if (!play.tap("level.storagedevice.stobj3")) return;
  play.flag("panelvar1", true);
  play.wait(600);
  game.turns(30);
  if (!play.tap("level.panel1.ghkjhkjh_2333.ab")) return;
  play.state("level.storagedevice.stobj3", 2);
  if (!play.tap("level.panel1.ghkjhkjh_2333.thing6")) return;
  play.number("level.storagedevice.pos3.objectId", 6);
  game.screenshot(outDir / "level7_panel.png");
  if (!play.tap("level.panel1.close1")) return;
  play.flag("panelvar1", false);
  play.flag("fr1", true);
  play.number("level.storagedevice.pos2.objectId", 6);
  play.wait(1100);
  if (!play.tap("level.back_btn")) return;
  play.label("level", "bg1");
  game.turns(100);
  game.screenshot(outDir / "level7_bg1.png");

  comparePictures(game, outDir / "level7_start.png", outDir / "level7_bg1.png",
                  outDir / "level7_panel.png", firstSlot);
  game.checkNoErrors("level seven");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string level = argc > 1 ? argv[1] : "";
  if (argc != 3 || (level != "level1" && level != "level3" && level != "level7")) {
    std::cerr << "usage: plonvik_level_check level1|level3|level7 OUTDIR\n";
    return 2;
  }
  const fs::path outDir = argv[2];
  try {
    fs::create_directories(outDir);
    if (level == "level1")
      levelOne(outDir);
    else if (level == "level3")
      levelThree(outDir);
    else
      levelSeven(outDir);
  } catch (const std::exception& e) {
    check(false, std::string("stopped by an error: ") + e.what());
  }
  const bool passed = wintools::failureCount() == 0;
  if (passed) std::cout << "level check (" << level << ") passed: " << outDir << "\n";
  return passed ? 0 : 1;
}
