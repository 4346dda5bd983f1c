#include "frontend/x11_display.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace frontend {

bool onX11WithoutDirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  int opcode = 0, event = 0, error = 0;
  Display* display = info.info.x11.display;
  return !XQueryExtension(display, "DRI3", &opcode, &event, &error) &&
         !XQueryExtension(display, "DRI2", &opcode, &event, &error);
#else
  (void)window;
  return false;
#endif
}

}  // namespace frontend
