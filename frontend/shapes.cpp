#include "frontend/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The software renderers whose surfaces are written directly: one a window, one a test.
std::vector<std::pair<SDL_Renderer*, SDL_Surface*>>& directTargets() {
  static std::vector<std::pair<SDL_Renderer*, SDL_Surface*>> targets;
  return targets;
}

SDL_Surface* directSurface(SDL_Renderer* r) {
  for (auto& [renderer, surface] : directTargets())
    if (renderer == r) return surface;
  return nullptr;
}

// Whole pixels covered by a rectangle in pixel coordinates: the edges rounded, never thinner
// than a pixel.
SDL_Rect covered(const plat::Rect& px) {
  int l = static_cast<int>(std::lround(px.x)), t = static_cast<int>(std::lround(px.y));
  int r = static_cast<int>(std::lround(px.x + px.w)),
      b = static_cast<int>(std::lround(px.y + px.h));
  if (r <= l && px.w > 0) r = l + 1;
  if (b <= t && px.h > 0) b = t + 1;
  return {l, t, r - l, b - t};
}

// Blends one row of 32-bit pixels towards a colour: each byte b becomes
// (b * keep + src[byte] + 128) / 255, the division done as (x + x / 256) / 256. src holds the
// colour times its alpha at the byte of each channel. Four pixels at a time where SSE2 is.
void blendRow(Uint32* p, int n, const Uint16 (&src)[4], Uint16 keep, Uint32 opaque) {
  int x = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128(), k = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i add =
      _mm_set_epi16(static_cast<short>(src[3] + 128), static_cast<short>(src[2] + 128),
                    static_cast<short>(src[1] + 128), static_cast<short>(src[0] + 128),
                    static_cast<short>(src[3] + 128), static_cast<short>(src[2] + 128),
                    static_cast<short>(src[1] + 128), static_cast<short>(src[0] + 128));
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(opaque));
  auto half = [&](__m128i v) {
    v = _mm_add_epi16(_mm_mullo_epi16(v, k), add);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  for (; x + 4 <= n; x += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
    __m128i out =
        _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), _mm_or_si128(out, alpha));
  }
#endif
  for (; x < n; ++x) {
    Uint32 d = p[x], out = 0;
    for (int b = 0; b < 4; ++b) {
      Uint32 v = ((d >> (8 * b)) & 0xFF) * keep + src[b] + 128;
      out |= ((v + (v >> 8)) >> 8) << (8 * b);
    }
    p[x] = out | opaque;
  }
}

void fillRow(Uint32* p, int n, Uint32 pixel) {
  int x = 0;
#ifdef __SSE2__
  const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
  for (; x + 4 <= n; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), v);
#endif
  for (; x < n; ++x) p[x] = pixel;
}

// Rows of a 32-bit surface, opaque or blended as the renderer blends.
void fillRows(SDL_Surface* s, SDL_Rect area, const SDL_Rect& clip, SDL_Color c) {
  SDL_Rect box;
  if (!SDL_IntersectRect(&area, &clip, &box)) return;
  const SDL_PixelFormat* f = s->format;
  bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
  auto row = [&](int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + box.x;
  };
  if (c.a == 255) {
    // Plain stores: SDL's own fill streams past the cache, which costs dearly on the short
    // rows of a round shape and on pixels blended over next.
    Uint32 pixel = SDL_MapRGBA(f, c.r, c.g, c.b, 255);
    for (int y = box.y; y < box.y + box.h; ++y) fillRow(row(y), box.w, pixel);
  } else {
    // The colour times its alpha at the byte of each channel; nothing at the alpha's.
    Uint16 src[4] = {0, 0, 0, 0};
    auto put = [&](Uint8 shift, Uint8 value) { src[shift / 8] = static_cast<Uint16>(value * c.a); };
    put(f->Rshift, c.r), put(f->Gshift, c.g), put(f->Bshift, c.b);
    Uint16 keep = static_cast<Uint16>(255 - c.a);
    for (int y = box.y; y < box.y + box.h; ++y) blendRow(row(y), box.w, src, keep, f->Amask);
  }
  if (locked) SDL_UnlockSurface(s);
}

// The renderer's clip rectangle, or the whole surface.
SDL_Rect clipOf(SDL_Renderer* r, SDL_Surface* s) {
  SDL_Rect all{0, 0, s->w, s->h}, clip;
  if (!SDL_RenderIsClipEnabled(r)) return all;
  SDL_RenderGetClipRect(r, &clip);
  SDL_Rect out;
  if (!SDL_IntersectRect(&all, &clip, &out)) return {0, 0, 0, 0};
  return out;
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

void drawDirectly(SDL_Renderer* r, SDL_Surface* surface) {
  auto& targets = directTargets();
  std::erase_if(targets, [&](auto& t) { return t.first == r; });
  // Only 32-bit pixels of 8-bit channels are written here; others go through the renderer.
  const SDL_PixelFormat* f = surface ? surface->format : nullptr;
  if (f && f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0)
    targets.emplace_back(r, surface);
}

void fillPixels(SDL_Renderer* r, const SDL_Rect& area, SDL_Color colour) {
  if (colour.a == 0) return;
  if (SDL_Surface* s = directSurface(r)) {
    fillRows(s, area, clipOf(r, s), colour);
    return;
  }
  SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
  SDL_SetRenderDrawBlendMode(r, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderFillRect(r, &area);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

SDL_Rect pixelsCovered(const plat::Matrix& m, const plat::Rect& local) {
  return covered(m.applyBounds(local));
}

// The signs of a and d matter as well: a half turn has b and c at zero but a and d negative, and
// must go the triangle way.
bool upright(const plat::Matrix& m) {
  return std::abs(m.b) < kTiny && std::abs(m.c) < kTiny && m.a > 0 && m.d > 0;
}

void fillRect(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& local, SDL_Color colour) {
  if (local.empty() || colour.a == 0) return;
  if (upright(m)) {
    if (SDL_Surface* s = directSurface(r)) {
      fillRows(s, covered(m.applyBounds(local)), clipOf(r, s), colour);
      return;
    }
    SDL_FRect px = pixelRect(m, local);
    SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
    // An opaque fill needs no blending; in software that is several times faster.
    if (colour.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(r, &px);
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
  if (SDL_Surface* s = upright(m) ? directSurface(r) : nullptr) {
    SDL_Rect p = covered(m.applyBounds(local)), clip = clipOf(r, s);
    fillRows(s, {p.x, p.y, p.w, 1}, clip, colour);
    if (p.h > 1) fillRows(s, {p.x, p.y + p.h - 1, p.w, 1}, clip, colour);
    if (p.h > 2) {
      fillRows(s, {p.x, p.y + 1, 1, p.h - 2}, clip, colour);
      if (p.w > 1) fillRows(s, {p.x + p.w - 1, p.y + 1, 1, p.h - 2}, clip, colour);
    }
    return;
  }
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
  for (int i = 0; i < 5; ++i)
    pts[i] = {static_cast<float>(p[i % 4].x), static_cast<float>(p[i % 4].y)};
  SDL_RenderDrawLinesF(r, pts, 5);
}

void fillFrame(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& outer,
               const plat::Rect& inner, SDL_Color colour) {
  if (outer.empty() || colour.a == 0) return;
  if (SDL_Surface* s = upright(m) ? directSurface(r) : nullptr) {
    SDL_Rect o = covered(m.applyBounds(outer)), i = covered(m.applyBounds(inner));
    SDL_Rect clip = clipOf(r, s);
    int ob = o.y + o.h, ib = i.y + i.h, orr = o.x + o.w, ir = i.x + i.w;
    fillRows(s, {o.x, o.y, o.w, i.y - o.y}, clip, colour);
    fillRows(s, {o.x, ib, o.w, ob - ib}, clip, colour);
    fillRows(s, {o.x, i.y, i.x - o.x, i.h}, clip, colour);
    fillRows(s, {ir, i.y, orr - ir, i.h}, clip, colour);
    return;
  }
  plat::Point o[4], in[4];
  corners(m, outer, o);
  corners(m, inner, in);
  SDL_Vertex v[8];
  for (int k = 0; k < 4; ++k)
    v[k] = vertex(o[k], colour, 0, 0), v[k + 4] = vertex(in[k], colour, 0, 0);
  // Each side is the trapezium between the outer and the inner edge.
  int indices[24];
  for (int k = 0, n = 0; k < 4; ++k) {
    int k1 = (k + 1) % 4;
    int tri[6] = {k, k1, k1 + 4, k, k1 + 4, k + 4};
    for (int t : tri) indices[n++] = t;
  }
  SDL_RenderGeometry(r, nullptr, v, 8, indices, 24);
}

void fillEllipse(SDL_Renderer* r, const plat::Matrix& m, const plat::Rect& local,
                 SDL_Color colour) {
  if (local.empty() || colour.a == 0) return;
  if (SDL_Surface* s = upright(m) ? directSurface(r) : nullptr) {
    plat::Rect px = m.applyBounds(local);
    double cx = px.x + px.w / 2, cy = px.y + px.h / 2, rx = px.w / 2, ry = px.h / 2;
    SDL_Rect clip = clipOf(r, s);
    int top = static_cast<int>(std::floor(px.y)), bottom = static_cast<int>(std::ceil(px.y + px.h));
    for (int y = top; y < bottom; ++y) {
      double dy = (y + 0.5 - cy) / ry;
      if (dy <= -1 || dy >= 1) continue;
      double half = rx * std::sqrt(1 - dy * dy);
      int l = static_cast<int>(std::lround(cx - half)),
          rt = static_cast<int>(std::lround(cx + half));
      if (rt > l) fillRows(s, {l, y, rt - l, 1}, clip, colour);
    }
    return;
  }
  // Else a fan of triangles from the centre.
  constexpr int kSegments = 40;
  SDL_Vertex v[kSegments + 1];
  int idx[kSegments * 3];
  auto vertexAt = [&](plat::Point p) { return vertex(m.apply(p), colour, 0, 0); };
  v[0] = vertexAt({local.x + local.w / 2, local.y + local.h / 2});
  for (int i = 0; i < kSegments; ++i) {
    double a = 2 * M_PI * i / kSegments;
    v[i + 1] = vertexAt(
        {local.x + local.w / 2 * (1 + std::cos(a)), local.y + local.h / 2 * (1 + std::sin(a))});
    idx[3 * i] = 0, idx[3 * i + 1] = 1 + i, idx[3 * i + 2] = 1 + (i + 1) % kSegments;
  }
  SDL_RenderGeometry(r, nullptr, v, kSegments + 1, idx, kSegments * 3);
}

void drawTexture(SDL_Renderer* r, SDL_Texture* texture, const plat::Matrix& m,
                 const plat::Rect& local, SDL_Color colour) {
  if (!texture || local.empty() || colour.a == 0) return;
  if (upright(m)) {
    SDL_FRect px = pixelRect(m, local);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    // Shown at its own size (texts are made at the size they show at): whole pixels, copied
    // unscaled, sharper and several times faster than a stretch by a fraction of a pixel.
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (std::abs(px.w - w) < 0.5f && std::abs(px.h - h) < 0.5f) {
      SDL_Rect at{static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y)), w, h};
      SDL_RenderCopy(r, texture, nullptr, &at);
      return;
    }
    SDL_RenderCopyF(r, texture, nullptr, &px);
    return;
  }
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
