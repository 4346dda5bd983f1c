#include "app/game/demo.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/game_setup.h"
#include "app/game/runner.h"
#include "app/game/screen_area.h"
#include "shell/mainclass.h"

namespace game {

namespace {

struct Step {
  std::string what;
  // The step as a play script, made when the step comes (it may depend on what the game shows
  // then); its checks say whether the step went as meant. Empty: the step cannot be played.
  std::function<std::string(plat::Runtime&)> script;
};

// The first level button the level select shows open and on the display: which one depends on
// how far the save record says the player has come.
std::string firstOpenLevelButton(plat::Runtime& rt) {
  plat::Clip* strip = rt.root() ? rt.root()->find("coml.comlevel") : nullptr;
  if (!strip) return "";
  const auto& s = rt.settings();
  plat::Rect display{0, 0, double(s.designWidth), double(s.designHeight)};
  for (int n = 1; n <= 8; ++n) {
    std::string name = "levl" + std::to_string(n);
    plat::Clip* button = strip->child(name);
    if (button && button->currentState() == 2 && button->shownOnStage() &&
        !visibleArea(*button, display).empty())
      return name;
  }
  return "";
}

std::string levelInWords(int level) {
  static const char* const words[] = {"one",  "two", "three", "four",
                                      "five", "six", "seven", "eight"};
  if (level >= 1 && level <= 8) return std::string("level ") + words[level - 1];
  return "level " + std::to_string(level);
}

bool showing(plat::Clip& root, const char* name) {
  plat::Clip* c = root.child(name);
  return c && c->shownOnStage();
}

// The page as the player knows it, with what lies open over it: the names the player reads
// on the screen, not the labels the game keeps its pages under.
std::string whatThePlayerSees(plat::Runtime& rt) {
  plat::Clip* root = rt.root();
  if (!root) return "nothing";
  const std::string page = root->currentLabel();
  if (page == "playPage") return "the title page";
  if (page == "levelpage") return "the level select";
  if (page == "escapepage") return "the level complete page";
  if (page == "scorepage") return "the totals page";
  if (page == "compage") return "the end page";
  if (page != "addlevel") return "the loading page";
  std::string seen = levelInWords(shell::mainclass().lev);
  if (shell::mainclass().optionsVar) seen += ", the options panel open over it";
  if (showing(*root, "gamesClose_mc")) seen += ", the quit dialog asking over it";
  return seen;
}

// Plays one step; prints its report only when something in it failed.
bool play(plat::Runtime& rt, std::ostream& out, int number, int total, const Step& step) {
  std::string text = step.script(rt);
  out << "step " << number << "/" << total << ": " << step.what << "\n";
  if (text.empty()) {
    out << "  cannot be played: the game does not show what it needs\n";
    return false;
  }
  std::ostringstream report;
  Runner runner(rt, [] { return currentLevel(); });
  runner.setOutput(report, report);
  std::istringstream script(text);
  int code = runner.run(script, "demo step " + std::to_string(number));
  out << "  the player sees: " << whatThePlayerSees(rt) << "\n";
  if (code != 0) out << report.str();
  return code == 0;
}

std::function<std::string(plat::Runtime&)> fixed(std::string script) {
  return [script](plat::Runtime&) { return script; };
}

const std::vector<Step>& steps() {
  static const std::vector<Step> all = {
      {"the loading page counts up to 100, pauses a second and plays on to the title page",
       fixed("wait 6000\nexpect page playPage\n")},
      {"tap play on the title page", fixed("tap play_btn\nexpect page levelpage\n")},
      {"enter the first open level the level select shows",
       [](plat::Runtime& rt) -> std::string {
         std::string button = firstOpenLevelButton(rt);
         if (button.empty()) return "";
         return "tap coml.comlevel." + button +
                "\nwait 200\nexpect page addlevel\nexpect field shell.bgClip \"level" +
                button.substr(4) + "\"\n";
       }},
      {"open the options panel",
       fixed("tap options\nwait 600\nexpect field shell.optionsVar true\n")},
      {"close the options panel",
       fixed("tap optionsPanel.closeOp\nwait 600\nexpect field shell.optionsVar false\n")},
      {"press the back key: the quit dialog asks",
       fixed("key back\nexpect visible gamesClose_mc yes\n")},
      {"answer no: the dialog fades away and the game goes on",
       fixed("tap gamesClose_mc.no_btn\nwait 800\nexpect visible gamesClose_mc no\n"
             "expect page addlevel\n")},
  };
  return all;
}

}  // namespace

int playDemo(plat::Runtime& rt, std::ostream& out) {
  out << "Plonvik Escape, headless demo: the opening pages on the virtual clock.\n";
  const auto& all = steps();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (!play(rt, out, int(i) + 1, int(all.size()), all[i])) return 1;
  out << "Now in " << whatThePlayerSees(rt) << "; the demo played every step as expected.\n";
  return 0;
}

}  // namespace game
