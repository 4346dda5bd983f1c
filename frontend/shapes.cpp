/*
 * Turns rectangles and lines in a clip's own coordinates into SDL draw calls in output pixels.
 * Filling, outlining and texturing ask upright() first: an upright matrix takes SDL's plain
 * rectangle calls, and otherwise the four corners are transformed one by one. Frames and thick
 * lines go out as triangles whatever the matrix. The calls leave the renderer's draw colour and a
 * texture's colour and alpha mods as last set, so nothing drawn later may count on the earlier
 * values.
 */
#include "frontend/shapes.h"

#include <cmath>

namespace frontend {

namespace {

constexpr double kTiny = 1e-9;

// Exact only for an upright matrix: the bounds of a turned rectangle are larger than the rectangle
// itself.
SDL_FRect pixelRect(const plat::Matrix& m, const plat::Rect& local) {
  plat::Rect r = m.applyBounds(local);
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
          static_cast<float>(r.h)};
}

SDL_Vertex vertex(plat::Point p, SDL_Color colour, float u, float v) {
  return {{static_cast<float>(p.x), static_cast<float>(p.y)}, colour, {u, v}};
}

// The corners must run top left, top right, bottom right, bottom left, since the texture
// coordinates are fixed to that order.
void quad(SDL_Renderer* r, SDL_Texture* texture, const plat::Point (&p)[4], SDL_Color colour) {
  SDL_Vertex v[4] = {vertex(p[0], colour, 0, 0), vertex(p[1], colour, 1, 0),
                     vertex(p[2], colour, 1, 1), vertex(p[3], colour, 0, 1)};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, texture, v, 4, kIndices, 6);
}

void corners(const plat::Matrix& m, const plat::Rect& l, plat::Point (&p)[4]) {
  p[0] = m.apply({l.x, l.y});
  p[1] = m.apply({l.x + l.w, l.y});
  p[2] = m.apply({l.x + l.w, l.y + l.h});
  p[3] = m.apply({l.x, l.y + l.h});
}

}  // namespace

// The signs of a and d matter as well: a half turn has b and c at zero but a and d negative, and
// must go the triangle way.
bool upright(const plat::Matrix& m) {
  return std::abs(m.b) < kTiny && std::abs(m.c) < kTiny && m.a > 0 && m.d > 0;
}

void fillRect(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& local, SDL_Color colour) {
  if (local.empty() || colour.a == 0) return;
  if (upright(m)) {
    SDL_FRect px = pixelRect(m, local);
    SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
    // An opaque fill needs no blending; in software that is several times faster.
    if (colour.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(r, &px);
    // Goes back to blending whatever the mode was before, so callers must work with blending on.
    if (colour.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return;
  }
  plat::Point p[4];
  corners(m, local, p);
  quad(r, nullptr, p, colour);
}

void outlineRect(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& local,
                 SDL_Color colour) {
  if (local.empty() || colour.a == 0) return;
  SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
  if (upright(m)) {
    SDL_FRect px = pixelRect(m, local);
    if (colour.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderDrawRectF(r, &px);
    if (colour.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return;
  }
  plat::Point p[4];
  corners(m, local, p);
  SDL_FPoint pts[5];
  // The fifth point is the first again (4 % 4 = 0), which closes the outline.
  for (int i = 0; i < 5; ++i)
    pts[i] = {static_cast<float>(p[i % 4].x), static_cast<float>(p[i % 4].y)};
  SDL_RenderDrawLinesF(r, pts, 5);
}

void fillFrame(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& outer,
               const plat::Rect& inner, SDL_Color colour) {
  if (outer.empty() || colour.a == 0) return;
  plat::Point o[4], in[4];
  corners(m, outer, o);
  corners(m, inner, in);
  SDL_Vertex v[8];
  for (int k = 0; k < 4; ++k)
    v[k] = vertex(o[k], colour, 0, 0), v[k + 4] = vertex(in[k], colour, 0, 0);
  // Each side is the trapezium between the outer and the inner edge.
  int indices[24];
  for (int k = 0, n = 0; k < 4; ++k) {
    // The last side wraps round: k = 3 gives k1 = 0 and the triangles 3, 0, 4 and 3, 4, 7.
    int k1 = (k + 1) % 4;
    int tri[6] = {k, k1, k1 + 4, k, k1 + 4, k + 4};
    for (int t : tri) indices[n++] = t;
  }
  SDL_RenderGeometry(r, nullptr, v, 8, indices, 24);
}

void drawTexture(SDL_Renderer* r, SDL_Texture* texture, const plat::Matrix& m,
                 const plat::Rect& local, SDL_Color colour) {
  if (!texture || local.empty() || colour.a == 0) return;
  if (upright(m)) {
    SDL_FRect px = pixelRect(m, local);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_RenderCopyF(r, texture, nullptr, &px);
    return;
  }
  // The tint travels in the vertices here, so a tint left on the texture by an upright draw is
  // cleared.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  plat::Point p[4];
  corners(m, local, p);
  quad(r, texture, p, colour);
}

void drawThickLine(SDL_Renderer* r, const plat::Matrix& m, plat::Point from, plat::Point to,
                   double thickness, SDL_Color colour) {
  plat::Point a = m.apply(from), b = m.apply(to);
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  // A line without length has no direction, and the division below would fail.
  if (len < kTiny) return;
  // The normal scaled to half the thickness: from (0, 0) to (10, 0) at thickness 4 it is (0, 2),
  // so the band runs from y = -2 to y = 2. The matrix's scale does not change the thickness.
  double nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
  plat::Point p[4] = {
      {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
  quad(r, nullptr, p, colour);
}

}  // namespace frontend
