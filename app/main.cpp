// plonvik: the game in a window, a play script on the virtual clock, or the built-in demo.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/game/demo.h"
#include "app/game/game_setup.h"
#include "app/game/runner.h"

#if PLONVIK_HAS_WINDOW
#include "frontend/window.h"
#endif

namespace {

const char* kUsage =
    "usage: plonvik [--headless] [--script FILE] [--save-dir DIR] [--assets DIR] [--demo]\n"
    "               [--screenshot FILE --after MS] [--tags]\n"
    "  --headless          no window: play --script FILE, or else the demo\n"
    "  --script FILE       play a script on the virtual clock (implies --headless);\n"
    "                      exit 0 when every check held, 1 when one failed, 2 for a bad script\n"
    "  --save-dir DIR      keep the save record in DIR instead of the user's data folder\n"
    "  --assets DIR        the folder holding settings.json and manifest/\n"
    "  --demo              play the opening pages headless, printing each step\n"
    "  --screenshot FILE   with the window: save a PNG of the display after MS ms and quit\n"
    "  --tags              with the window: write each clip's name and state on it\n"
    "                      (also the setting \"nameTags\")\n";

// After a successful parse(), screenshot and afterMs are either both set or both empty, and script
// is never set together with demo.
struct CommandLine {
  game::GameOptions game;
  bool headless = false, demo = false;
  std::optional<std::string> script, screenshot;
  std::optional<long long> afterMs;
};

// Returns an error message, or nothing when the line is good.
std::optional<std::string> parse(int argc, char** argv, CommandLine& cl) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--tags") {
      cl.game.nameTags = true;
    } else if (arg == "--demo") {
      cl.demo = true;
    } else if (arg == "--script" || arg == "--save-dir" || arg == "--assets" ||
               arg == "--screenshot" || arg == "--after") {
      if (!value(v)) return std::string(arg) + " needs a value";
      if (arg == "--script") cl.script = v;
      // An empty name would mean the player's own record, not the folder asked for.
      if (arg == "--save-dir" && v.empty()) return std::string("--save-dir needs a folder's name");
      if (arg == "--save-dir") cl.game.saveDir = v;
      if (arg == "--assets") cl.game.assets = v;
      if (arg == "--screenshot") cl.screenshot = v;
      if (arg == "--after") {
        char* end = nullptr;
        long long ms = std::strtoll(v.c_str(), &end, 10);
        if (v.empty() || *end || ms < 0) return "--after needs a time in ms, not '" + v + "'";
        cl.afterMs = ms;
      }
    } else if (arg == "--help" || arg == "-h") {
      return std::string();
    } else {
      return "unknown option '" + std::string(arg) + "'";
    }
  }
  if (cl.screenshot.has_value() != cl.afterMs.has_value())
    return "--screenshot and --after go together";
  if (cl.script && cl.demo) return "--script and --demo exclude each other";
  return std::nullopt;
}

// True when an X11 or Wayland display is named; a variable set to empty text counts as unset. The
// only call sits in the window build, hence maybe_unused.
[[maybe_unused]] bool displayExists() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

#if PLONVIK_HAS_WINDOW
// Plays in a window. Returns nothing when no window could be opened, after saying why.
std::optional<int> playInWindow(const CommandLine& cl) {
  game::GameOptions options = cl.game;
  options.headless = false;
  // Declared before the window so that it is destroyed after it: the window is built on *rt. A
  // failure here is outside the try block and goes on to main() instead of falling back to the
  // demo.
  auto rt = game::prepareRuntime(options);
  std::unique_ptr<frontend::Window> window;
  try {
    // Before the document object: the window brings the sound and the link opener it uses.
    window = std::make_unique<frontend::Window>(*rt);
  } catch (const std::runtime_error& e) {
    std::cerr << "plonvik: no window: " << e.what() << "\n";
    return std::nullopt;
  }
  game::startDocument(*rt);
  frontend::WindowOptions wo;
  if (cl.screenshot) {
    wo.screenshot = *cl.screenshot;
    // afterMs holds a value whenever screenshot does, which parse() has checked.
    wo.screenshotAfterMs = *cl.afterMs;
  }
  return window->run(wo);
}
#endif

// Tries the window first, unless an option rules it out, then falls back to a headless run. A
// script's result becomes the exit code; without a script the demo plays.
int play(const CommandLine& cl) {
  bool headless = cl.headless || cl.demo || cl.script;
  bool windowTried = false;
#if PLONVIK_HAS_WINDOW
  if (!headless && displayExists()) {
    windowTried = true;
    // An empty result means that no window opened, and control falls through to the headless path.
    // An exit code of 0 is still a value, so a normal quit returns here.
    if (auto code = playInWindow(cl)) return *code;
  }
#endif
  // Reached both when the window was never tried and when it failed to open. Stopping here keeps
  // the demo from running in place of the picture asked for.
  if (cl.screenshot) {
    std::cerr << "plonvik: --screenshot needs the window: a display, a build with the window, "
                 "and none of --headless, --script or --demo\n";
    return 2;
  }
  game::GameOptions options = cl.game;
  options.headless = true;
  // A fresh runtime: the one playInWindow() prepared went away with that call.
  auto rt = game::startGame(options);
  if (cl.script) {
    game::Runner runner(*rt, [] { return game::currentLevel(); });
    return runner.run(*cl.script);
  }
  // Said only when the user did not choose a headless run, to explain why no window appeared.
  if (!headless)
    std::cout << (windowTried ? "The window did not open" : "No window here")
              << ": playing the headless demo instead.\n";
  return game::playDemo(*rt, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  cl.game.assets = PLONVIK_DEFAULT_ASSETS;
  // Three outcomes: no value means play, an empty string means help on stdout with exit 0, and
  // text means an error on stderr with exit 2.
  if (auto error = parse(argc, argv, cl)) {
    if (!error->empty()) std::cerr << "plonvik: " << *error << "\n";
    (error->empty() ? std::cout : std::cerr) << kUsage;
    return error->empty() ? 0 : 2;
  }
  try {
    return play(cl);
  } catch (const game::SetupError& e) {
    std::cerr << "plonvik: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "plonvik: stopped by an unexpected error: " << e.what() << "\n";
    return 2;
  }
}
