#pragma once
// Rectangles in a clip's own coordinates drawn through its transform to window pixels:
// filled, outlined or textured. Upright unflipped ones take the renderer's fast rectangle
// calls; rotated or flipped ones become two triangles.
#include <SDL.h>

#include "platform/geometry.h"

namespace frontend {

// Whether m keeps rectangles upright and unflipped.
bool upright(const plat::Matrix& m);

void fillRect(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& local, SDL_Color colour);
void outlineRect(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& local, SDL_Color colour);
// The band between two rectangles, inner inside outer.
void fillFrame(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& outer,
               const plat::Rect& inner, SDL_Color colour);
// The whole texture stretched over local, tinted by colour (alpha included).
void drawTexture(SDL_Renderer* r, SDL_Texture* texture, const plat::Matrix& m,
                 const plat::Rect& local, SDL_Color colour);
// A line of the given thickness in pixels between two local points.
void drawThickLine(SDL_Renderer* r, const plat::Matrix& m, plat::Point from, plat::Point to,
                   double thickness, SDL_Color colour);

}  // namespace frontend
