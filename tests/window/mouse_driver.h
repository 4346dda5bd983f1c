#pragma once
// A mouse for the window tools: SDL mouse events pushed into the window's own event queue at
// the window pixel over a clip, each followed by one turn of the window, so that the game sees
// them the way it sees the player's.
//
//   Mouse mouse(game);
//   mouse.tap("play_btn");          // moves there, presses and releases the left button
//   mouse.tapTo("level.puz1.s1", 3);  // taps until the clip shows state 3
#include <SDL.h>

#include <string>

#include "platform/geometry.h"
#include "tests/window/game_in_window.h"

namespace wintools {

// Mouse events at window pixels pushed into SDL's event queue, for the window with the id (0
// for whichever window reads the queue); the window sees them at its next turn.
void pushMotion(Uint32 windowId, SDL_Point from, SDL_Point to);
void pushButton(Uint32 windowId, SDL_Point at, bool pressed);

class Mouse {
 public:
  explicit Mouse(GameInWindow& game);

  // The window pixel over a design point, for the window's size now.
  SDL_Point toWindow(plat::Point design) const;
  // The design point the window makes of a window pixel, for the window's size now.
  plat::Point toDesign(SDL_Point pixel) const;

  // Each is false, after saying so, when the clip is not there to be pointed at. The pointer
  // goes to the centre of the part of the clip the player can see.
  bool moveTo(const std::string& path);
  // Moves onto the clip, then presses and releases the left button there in one turn.
  bool tap(const std::string& path);
  // Taps the clip until it shows the state, at most once round its states; the clip is looked
  // up before each tap, as a view change may replace it.
  bool tapTo(const std::string& path, int state);
  // The window pixel over a design point given the mouse's motion, or its left button's press
  // or release there; the window sees them at its next turn.
  void pushMove(plat::Point design);
  void pushButton(plat::Point design, bool pressed);

 private:
  void moveToPixel(SDL_Point p);

  GameInWindow& game_;
  SDL_Window* window_;
  SDL_Point at_{0, 0};
};

}  // namespace wintools
