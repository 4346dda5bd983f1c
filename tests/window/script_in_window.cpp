#include "tests/window/script_in_window.h"

#include <SDL.h>

#include "app/game/game_setup.h"
#include "app/game/runner.h"
#include "tests/window/mouse_driver.h"
#include "tests/window/tool_checks.h"

namespace wintools {

bool playInWindow(GameInWindow& game, const std::filesystem::path& script,
                  const ScriptInWindow& how) {
  SDL_Window* sdl = game.sdlWindow();
  if (!check(sdl != nullptr, "the game's window is there")) return false;
  SDL_SetWindowSize(sdl, kStretchedWidth, kStretchedHeight);
  game.heldTurn();
  // The scripts say when an advert is ready, as they do headless.
  game.rt().ads().readyOnlyWhenTold();
  Mouse mouse(game);
  game::Runner runner(game.rt(), [] { return game::currentLevel(); });
  runner.setPointer({
      [&](plat::Point p) {
        mouse.pushButton(p, true);
        game.heldTurn();
      },
      [&](plat::Point p) {
        mouse.pushMove(p);
        game.heldTurn();
      },
      [&](plat::Point p) {
        mouse.pushButton(p, false);
        game.heldTurn();
      },
  });
  int line = 0;
  const std::string name = script.filename().string();
  runner.setAfterEachLine([&] {
    game.heldTurn();
    ++line;
    if (how.checkEveryLine)
      game.checkSameAsWholeDrawing(name + ", after command " + std::to_string(line));
  });
  if (how.shot) runner.setShot(how.shot);
  const int result = runner.run(script);
  return check(result == 0, name + " plays through with the mouse (" +
                                std::to_string(runner.failed()) + " failed)");
}

}  // namespace wintools
