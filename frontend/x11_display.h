#pragma once
// What the X server a window is on offers. Kept apart: X11's headers define names (None,
// Status, Bool) that the rest of the window's code uses for itself.
struct SDL_Window;

namespace frontend {

// True when the window is on an X server without direct rendering (Xvfb, a remote display):
// GL there runs only in Mesa's software drivers, whatever graphics devices the machine has.
// False for any other display, or when it cannot be told.
bool onX11WithoutDirectRendering(SDL_Window* window);

}  // namespace frontend
