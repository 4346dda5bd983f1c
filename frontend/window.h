#pragma once
// The game in a window. The window opens at the design size and can be resized; the design
// area is stretched over it exactly (aspect not kept, top left). Each turn it delivers the
// mouse, touch, keys and focus to the runtime, advances the game to the wall-clock time, and
// draws the display tree when anything on it changed. Between turns it sleeps until the next
// display frame or timer is due, or an event comes.
//
//   auto rt = game::prepareRuntime(options);
//   frontend::Window window(*rt);   // before the document object: it brings sound and links
//   game::startDocument(*rt);
//   return window.run();
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/runtime.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Cursor;
union SDL_Event;

namespace frontend {

class Renderer;

struct WindowOptions {
  // When set, the display is saved as a PNG here once screenshotAfterMs of play have passed,
  // and the window then closes (unless quitAfterMs keeps it open longer).
  std::filesystem::path screenshot;
  long long screenshotAfterMs = 0;
  // When set, the window closes after this many ms of play.
  std::optional<long long> quitAfterMs;
  // The game's clock is left where it is: a tool that moves it itself (a play script's waits)
  // has the window only deliver events and draw.
  bool holdClock = false;
};

class Window {
 public:
  // Opens the window and gives rt the window's sound (SDL2_mixer) and link opener (the
  // system browser). Throws std::runtime_error when no window can be opened.
  explicit Window(plat::Runtime& rt);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Plays until the game exits, the window is closed or the options say so. Returns 0, or 1
  // when a screenshot that was asked for could not be saved.
  int run(const WindowOptions& options = {});

  // Draws the display as it is now, saves it as a PNG and shows it. False, with the reason on
  // stderr, when the file cannot be made.
  bool saveScreenshot(const std::filesystem::path& file);

  // The window's own surface when SDL's software renderer draws on it, keeping what it drew
  // from frame to frame; null when a GL renderer draws whole frames.
  SDL_Surface* keptSurface() const { return surface_; }
  const Renderer& drawing() const { return *drawing_; }

 private:
  bool handle(const SDL_Event& e);  // false when the window was closed
  plat::Point toDesign(double windowX, double windowY) const;
  void drawAndPresent();
  void openSoftware();
  void followSurface();
  void updateCursor();

  plat::Runtime& rt_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's own, when the software renderer draws on it
  std::unique_ptr<Renderer> drawing_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
  bool mustDraw_ = true, resized_ = false;
  bool soundOpened_ = false;
  std::optional<long long> finger_;  // the touch that acts as the pointer
};

}  // namespace frontend
