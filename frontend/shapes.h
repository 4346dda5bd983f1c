#pragma once
// Rectangles in a clip's own coordinates drawn through its transform to window pixels:
// filled, outlined or textured. Upright unflipped ones take the renderer's fast rectangle
// calls, or, on a software renderer whose surface was handed over with drawDirectly(), are
// written straight into its rows (several times faster than the renderer's own fills); rotated
// or flipped ones become two triangles.
#include <SDL.h>

#include "platform/geometry.h"

namespace frontend {

// Upright fills on r go straight into surface, the one r draws on (a software renderer, which
// runs every call at once, so the order of drawing holds). Null stops it.
void drawDirectly(SDL_Renderer* r, SDL_Surface* surface);
// Fills whole pixels, inside r's clip rectangle.
void fillPixels(SDL_Renderer* r, const SDL_Rect& area, SDL_Color colour);

// The whole pixels an upright fill of local through m covers when drawn directly.
SDL_Rect pixelsCovered(const plat::Matrix& m, const plat::Rect& local);

// Whether m keeps rectangles upright and unflipped.
bool upright(const plat::Matrix& m);

void fillRect(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& local, SDL_Color colour);
void outlineRect(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& local, SDL_Color colour);
// The band between two rectangles, inner inside outer.
void fillFrame(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& outer,
               const plat::Rect& inner, SDL_Color colour);
// The ellipse inside local; upright ones drawn directly as one span a row.
void fillEllipse(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& local, SDL_Color colour);
// The whole texture stretched over local, tinted by colour (alpha included).
void drawTexture(SDL_Renderer* r, SDL_Texture* texture, const plat::Matrix& m,
                 const plat::Rect& local, SDL_Color colour);
// A line of the given thickness in pixels between two local points.
void drawThickLine(SDL_Renderer* r, const plat::Matrix& m, plat::Point from, plat::Point to,
                   double thickness, SDL_Color colour);

}  // namespace frontend
