// What a player sees of a level, in the real window at the design size, run under a virtual
// display:
//
//   plonvik_look_check LEVEL OUTDIR [LANGUAGE]
//     Enters level LEVEL (1 to 6) from the title page, in language LANGUAGE (a number of the
//     language list; 1, English, when not given), and saves its main view and a close-up with a
//     dial as OUTDIR/levelN[_XX]_VIEW.png. On each, clips whose state the player reads are
//     shown in two states: the picture of each must differ between them where it lies (a dial
//     shows its digit, a door is open or shut, a lamp lit or dark). Level one also saves the
//     level select; level two brings two items into the bar, opens one's panel and selects the
//     other, level four selects an item of its bar and level five opens an item's panel, and
//     each must show. No picture may show name tags.
//
// Exit status 0 when everything holds, 1 otherwise, 2 for a bad command line.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/game_setup.h"
#include "app/game/runner.h"
#include "platform/save_record.h"
#include "shell/lang/languages.h"
#include "shell/save_values.h"
#include "tests/window/game_in_window.h"
#include "tests/window/mouse_driver.h"
#include "tests/window/pictures.h"
#include "tests/window/tool_checks.h"

namespace fs = std::filesystem;

namespace {

using wintools::check;
using wintools::GameInWindow;
using wintools::Picture;
using wintools::SaveFolder;

// A clip whose state the player reads, shown in two of its states.
struct StateShown {
  const char* path;  // below the level scene
  int from, to;
  const char* what;  // what the player sees change
};

struct View {
  const char* label;
  std::vector<StateShown> states;
};

// Play from the main view, as a play script, that changes what the player sees of something:
// its picture after differs from its picture before where `shows` lies.
struct Play {
  const char* name;
  const char* script;
  const char* shows;  // a path below the level scene
  const char* what;
};

struct LevelLooks {
  int level;
  View main, closeUp;
  std::vector<Play> plays;
};

const LevelLooks kLevels[] = {
    {1,
     {"pg1", {{"ob13", 1, 5, "the flower pot opens"}, {"screen1", 1, 2, "the screen lights up"}}},
     {"s24", {{"puz1.s1", 1, 3, "the dial's digit"}}},
     {}},
    {2,
     {"pg1", {{"windoor", 1, 2, "the window door opens"}, {"r1", 1, 2, "the lamp lights up"}}},
     {"s31", {{"puzzle1.s1", 1, 5, "the dial's digit"}}},
     {{"bar",
       "tap level.hit2\ntap level.object1\ntap level.back_btn\n"
       "tap level.hit12\ntap level.object2\ntap level.back_btn\n"
       "expect field level.inventory.pos2.objectId 2\n",
       "inventory.pos2", "item 2 in the bar's second slot"},
      {"panel", "tap level.inventory.obj2\nexpect field panel true\n", "panel1_mc",
       "item 2's panel open"},
      {"selected", "tap level.inventory.obj1\nexpect field h1 true\n", "inventory.pos1",
       "item 1 selected in the bar"}}},
    {3,
     {"bg1", {{"win", 1, 2, "the window opens"}}},
     {"zoom4", {{"slou1.s1", 1, 7, "the dial's digit"}}},
     {}},
    {4,
     {"bg1", {{"box", 1, 2, "the box opens"}, {"num1.g1", 1, 6, "the lock's digit"}}},
     {"zoom23", {{"solution1.s1", 1, 6, "the dial's digit"}}},
     {{"bar",
       "tap level.hit11\ntap level.thing5\ntap level.back_btn\n"
       "expect field level.storagedevice.pos1.objectId 5\n",
       "storagedevice.pos1", "item 5 in the bar's first slot"},
      {"selected", "tap level.storagedevice.stobj5\nexpect field dummy \"stobj5\"\n",
       "storagedevice.pos1", "item 5 selected in the bar"}}},
    {5,
     {"bg1", {{"li1", 1, 2, "the lamp lights up"}, {"sw", 1, 2, "the switch's colour"}}},
     {"zoom5", {{"solv2.n1", 1, 2, "the dial's digit"}}},
     {{"bar", "tap level.hit4\ntap level.soba.thing1\ntap level.back_btn\n", "storagedevice.pos1",
       "item 1 in the bar's first slot"},
      {"panel", "tap level.storagedevice.stobj1\nexpect field panelvar1 true\n", "panel1_mc",
       "item 1's panel open"}}},
    {6,
     {"bg1", {{"woodbox", 1, 2, "the wooden box opens"}}},
     {"zoom12", {{"sol3.a1", 1, 5, "the dial's letter"}}},
     {}},
};

class LookCheck {
 public:
  LookCheck(GameInWindow& game, fs::path outDir, std::string stem)
      : game_(game), outDir_(std::move(outDir)), stem_(std::move(stem)) {}

  fs::path shot(const std::string& name) {
    fs::path file = outDir_ / (stem_ + "_" + name + ".png");
    game_.turns(0);
    game_.screenshot(file);
    return file;
  }

  // The view, then each clip in its two states, each a picture.
  void view(const View& v) {
    plat::Clip* scene = game_.find("level");
    if (!check(scene != nullptr, stem_ + ": the level is shown")) return;
    if (scene->currentLabel() != v.label) {
      scene->gotoAndStop(v.label);
      game_.rt().advanceBy(200);
    }
    if (!check(scene->currentLabel() == v.label, stem_ + ": the view " + v.label + " is shown"))
      return;
    shot(v.label);
    for (const StateShown& s : v.states) {
      plat::Clip* c = game_.find(std::string("level.") + s.path);
      if (!check(c != nullptr, stem_ + ": " + v.label + " has " + s.path)) continue;
      const std::string name = std::string(v.label) + "_" + s.path;
      c->gotoAndStop(s.from);
      const fs::path before = shot(name + "_" + std::to_string(s.from));
      c->gotoAndStop(s.to);
      const fs::path after = shot(name + "_" + std::to_string(s.to));
      differs(before, after, std::string("level.") + s.path, s.what);
    }
  }

  void play(const Play& p) {
    const fs::path before = shot(std::string(p.name) + "_before");
    std::ostringstream report;
    game::Runner runner(game_.rt(), [] { return game::currentLevel(); });
    runner.setOutput(report, report);
    std::istringstream script(p.script);
    if (!check(runner.run(script, p.name) == 0, stem_ + ": " + p.name + ":\n" + report.str()))
      return;
    game_.rt().advanceBy(600);  // panels slide in
    const fs::path after = shot(p.name);
    differs(before, after, std::string("level.") + p.shows, p.what);
  }

 private:
  // Where the clip lies, the two pictures differ by more than a fiftieth of its pixels.
  void differs(const fs::path& a, const fs::path& b, const std::string& path, const char* what) {
    const plat::Rect where = game_.bounds(path);
    Picture one(a), two(b);
    if (!one.loaded() || !two.loaded()) return;
    const int changed =
        wintools::differingPixels(one, two, where, game_.designWidth(), game_.designHeight());
    check(!where.empty() && changed > static_cast<int>(where.w * where.h / 50),
          stem_ + ": " + what + " shows (" + std::to_string(changed) + " pixels of " + path +
              " differ between " + a.filename().string() + " and " + b.filename().string() + ")");
  }

  GameInWindow& game_;
  fs::path outDir_;
  std::string stem_;
};

void storeLanguage(const fs::path& folder, const shell::Language& language) {
  plat::SaveRecord record(shell::kRecordName, folder);
  record.set("strloc", static_cast<double>(language.number));
  record.set("loc1", std::string(language.displayName));
  record.set("loc2", static_cast<double>(language.flagState));
  check(record.flush(), "the record holding the language is written");
}

void checkLevel(const LevelLooks& level, const fs::path& outDir, const shell::Language& language) {
  std::string stem = "level" + std::to_string(level.level);
  if (language.number != 1) {
    std::string_view table = language.tableName;
    stem += "_" + std::string(table.substr(table.find('_') + 1));
  }
  SaveFolder save(stem);
  storeLanguage(save.path(), language);
  GameInWindow game(save.path());
  if (!game.reachTitlePage()) return;
  LookCheck looks(game, outDir, stem);
  {
    int w = 0, h = 0;
    SDL_GetWindowSize(game.sdlWindow(), &w, &h);
    check(w == game.designWidth() && h == game.designHeight(),
          stem + ": the window has the design size (" + std::to_string(w) + "x" +
              std::to_string(h) + ")");
  }
  wintools::Mouse mouse(game);
  if (!mouse.tap("play_btn")) return;
  game.turns(100);
  if (level.level == 1) looks.shot("select");
  game.doc().lev = level.level;
  game.doc().gotoPage("addlevel");
  game.rt().advanceBy(200);
  plat::Clip* scene = game.find("level");
  if (!check(scene && scene->className() == stem.substr(0, 6),
             stem + ": the game page hosts the level's scene"))
    return;
  looks.view(level.main);
  looks.view(level.closeUp);
  if (!level.plays.empty()) looks.view({level.main.label, {}});
  for (const Play& p : level.plays) looks.play(p);
  game.checkNoErrors(stem);
}

}  // namespace

int main(int argc, char** argv) {
  const int level = argc > 1 ? std::atoi(argv[1]) : 0;
  const int language = argc > 3 ? std::atoi(argv[3]) : 1;
  const LevelLooks* looks = nullptr;
  for (const LevelLooks& l : kLevels)
    if (l.level == level) looks = &l;
  const shell::Language* lang = shell::languageByNumber(language);
  if (argc < 3 || argc > 4 || !looks || !lang) {
    std::cerr << "usage: plonvik_look_check LEVEL OUTDIR [LANGUAGE]  (LEVEL 1 to 6)\n";
    return 2;
  }
  const fs::path outDir = argv[2];
  try {
    fs::create_directories(outDir);
    checkLevel(*looks, outDir, *lang);
  } catch (const std::exception& e) {
    check(false, std::string("stopped by an error: ") + e.what());
  }
  const bool passed = wintools::failureCount() == 0;
  if (passed) std::cout << "look check (level " << level << ") passed: " << outDir << "\n";
  return passed ? 0 : 1;
}
