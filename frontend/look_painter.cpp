#include "frontend/look_painter.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <vector>

#include "frontend/colours.h"
#include "frontend/shapes.h"
#include "platform/quoted_text.h"

namespace frontend {

namespace {

using looks::Glyph;
using looks::Hinge;
using looks::Shape;

constexpr int kMaxSymbolPx = 400;

SDL_Color contrast(SDL_Color on) {
  return luminance(on) > 0.55 ? SDL_Color{28, 28, 32, on.a} : SDL_Color{250, 250, 250, on.a};
}

std::uint32_t packed(SDL_Color c) {
  return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// A count's dots: their size, and how many fit in a row along the picture's bottom.
double dotSize(const plat::Rect& p) {
  return std::min(p.h * 0.16, p.w / 13);
}
int dotsFitting(const plat::Rect& p, double d) {
  return std::max(1, static_cast<int>((p.w - d) / (1.6 * d)));
}

// A polygon that every point of it sees from its centre: a fan of triangles from there.
void fillFan(SDL_Renderer* r, const plat::Matrix& m, plat::Point centre,
             const std::vector<plat::Point>& ring, SDL_Color colour) {
  if (ring.size() < 3 || colour.a == 0) return;
  std::vector<SDL_Vertex> v;
  v.reserve(ring.size() + 1);
  auto vertex = [&](plat::Point p) {
    plat::Point q = m.apply(p);
    return SDL_Vertex{{static_cast<float>(q.x), static_cast<float>(q.y)}, colour, {0, 0}};
  };
  v.push_back(vertex(centre));
  for (auto& p : ring) v.push_back(vertex(p));
  std::vector<int> idx;
  int n = static_cast<int>(ring.size());
  for (int i = 0; i < n; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

}  // namespace

const looks::Look* LookPainter::lookOf(const plat::Clip& c) {
  const plat::ClipClass* cls = c.clipClass();
  if (!cls || cls->look.empty()) return nullptr;
  auto it = looks_.find(cls);
  if (it == looks_.end()) {
    std::optional<looks::Look> look;
    try {
      look = looks::parseLook(cls->look);
    } catch (const looks::LookError& e) {
      std::cerr << "looks: " << plat::quotePath(cls->file) << ": clip '"
                << plat::quoteForMessage(cls->name) << "': " << e.what() << "\n";
    }
    it = looks_.emplace(cls, std::move(look)).first;
  }
  return it->second ? &*it->second : nullptr;
}

void LookPainter::draw(const plat::Clip& c, const looks::Look& look, const plat::Matrix& m,
                       double alpha, SDL_Color base) {
  const plat::Rect& p = c.picture;
  int state = c.currentState();
  std::optional<bool> lit = looks::litAt(look, state);
  SDL_Color fill = withAlpha(fillOf(look, state, base), alpha);
  SDL_Color edge = shaded(fill, 0.6);

  if (lit && *lit) {
    // A lit lamp shines: a warm halo fading outwards.
    double px = pixelsPerX(m), py = pixelsPerY(m);
    plat::Rect inner = p;
    constexpr int kBands = 8;
    for (int i = 1; i <= kBands && px > 0 && py > 0; ++i) {
      plat::Rect outer{p.x - 2 * i / px, p.y - 2 * i / py, p.w + 4 * i / px, p.h + 4 * i / py};
      double fade = 1 - (i - 0.5) / kBands;
      fillFrame(r_, m, outer, inner, withAlpha({255, 230, 140, 255}, alpha * 0.45 * fade * fade));
      inner = outer;
    }
  }

  switch (look.shape) {
    case Shape::Box:
      if (const double* open = looks::atState(look.open, state)) {
        drawOpen(p, look, *open, m, fill, alpha);
      } else {
        fillRect(r_, m, p, fill);
        outlineRect(r_, m, p, edge);
      }
      break;
    case Shape::Round:
      fillEllipse(r_, m, p, edge);
      fillEllipse(r_, m, {p.x + p.w * 0.04, p.y + p.h * 0.04, p.w * 0.92, p.h * 0.92}, fill);
      fillEllipse(r_, m, {p.x + p.w * 0.22, p.y + p.h * 0.16, p.w * 0.24, p.h * 0.2},
                  withAlpha(mix(fill, {255, 255, 255, 255}, 0.45), alpha * 0.8));
      break;
    case Shape::Hand: {
      // Along the picture's long side, broad at its foot, pointed at its tip.
      bool upright = p.h >= p.w;
      double cx = p.x + p.w / 2, cy = p.y + p.h / 2;
      std::vector<plat::Point> ring = upright
                                          ? std::vector<plat::Point>{{cx, p.y},
                                                                     {p.x + p.w, p.y + p.h * 0.85},
                                                                     {cx, p.y + p.h},
                                                                     {p.x, p.y + p.h * 0.85}}
                                          : std::vector<plat::Point>{{p.x + p.w, cy},
                                                                     {p.x + p.w * 0.15, p.y + p.h},
                                                                     {p.x, cy},
                                                                     {p.x + p.w * 0.15, p.y}};
      fillFan(r_, m, upright ? plat::Point{cx, p.y + p.h * 0.8} : plat::Point{p.x + p.w * 0.2, cy},
              ring, fill);
      break;
    }
    case Shape::Frame: {
      // A place to tap over the room: a faint wash and a border, the art below still seen.
      fillRect(r_, m, p, withAlpha(fill, alpha * 0.12));
      double px = pixelsPerX(m), py = pixelsPerY(m);
      if (px > 0 && py > 0) {
        plat::Rect inner{p.x + 3 / px, p.y + 3 / py, p.w - 6 / px, p.h - 6 / py};
        fillFrame(r_, m, p, inner, withAlpha(fill, alpha * 0.85));
      }
      break;
    }
    case Shape::None:
      break;
  }

  SDL_Color ink = withAlpha(inkOf(look, state, base), alpha);
  const Glyph* g = looks::atState(look.glyph, state);
  if (g && *g != Glyph::None) {
    plat::Rect glyphArea = p;
    // A glyph and a symbol together stand side by side, the glyph first.
    if (const std::string* s = looks::atState(look.symbol, state); s && !s->empty())
      glyphArea.w = p.w / 2;
    double side = std::min(glyphArea.w, glyphArea.h) * look.size;
    plat::Rect box{glyphArea.x + (glyphArea.w - side) / 2, glyphArea.y + (glyphArea.h - side) / 2,
                   side, side};
    drawGlyph(*g, box, m, ink);
  }
  for (const Written& w : writtenOn(look, state, p)) drawSymbol(w.text, w.box, w.size, m, ink);
  if (look.count && state > 1) drawCount(state - 1, p, m, ink);
}

SDL_Color LookPainter::fillOf(const looks::Look& look, int state, SDL_Color base) {
  SDL_Color fill = base;
  if (auto* f = looks::atState(look.fill, state)) fill = rgb(*f);
  std::optional<bool> lit = looks::litAt(look, state);
  if (lit) fill = *lit ? mix(fill, {255, 246, 200, 255}, 0.55) : shaded(fill, 0.38);
  return fill;
}

SDL_Color LookPainter::inkOf(const looks::Look& look, int state, SDL_Color base) {
  return look.ink ? rgb(*look.ink) : contrast(fillOf(look, state, base));
}

// The symbol of the state, and the number of a count too long for a row of dots.
std::vector<LookPainter::Written> LookPainter::writtenOn(const looks::Look& look, int state,
                                                         const plat::Rect& p) {
  std::vector<Written> out;
  const Glyph* g = looks::atState(look.glyph, state);
  const std::string* s = looks::atState(look.symbol, state);
  if (s && !s->empty()) {
    plat::Rect area = p;
    if (g && *g != Glyph::None) area.w = p.w / 2, area.x = p.x + p.w / 2;
    out.push_back({*s, area, look.size});
  }
  if (look.count && state > 1) {
    int n = state - 1;
    double d = dotSize(p);
    if (n > dotsFitting(p, d))
      out.push_back({std::to_string(n), {p.x, p.y + p.h * 0.7, p.w, p.h * 0.3}, 0.9});
  }
  return out;
}

std::optional<plat::Rect> LookPainter::textBox(const plat::Clip& c, const looks::Look& look,
                                               const plat::Matrix& m, SDL_Color base) {
  int state = c.currentState();
  std::uint32_t colour = packed(inkOf(look, state, base));
  std::optional<plat::Rect> box;
  for (const Written& w : writtenOn(look, state, c.picture))
    if (auto placed = placeSymbol(w.text, w.box, w.size, m, colour))
      box = box ? box->united(placed->at) : placed->at;
  return box;
}

// Closed: the front and its handle. Open: the dark inside, with the front turned aside on its
// hinge (or, for a drawer, pulled out below).
void LookPainter::drawOpen(const plat::Rect& p, const looks::Look& look, double open,
                           const plat::Matrix& m, SDL_Color fill, double alpha) {
  SDL_Color edge = shaded(fill, 0.6), knob = withAlpha(shaded(fill, 0.35), alpha);
  plat::Rect front = p;
  if (open > 0) {
    fillRect(r_, m, p, shaded(fill, 0.3));
    outlineRect(r_, m, p, edge);
    // The share of the width (or height) the turned front still covers.
    double keep = 0.15 + 0.85 * (1 - open);
    switch (look.hinge) {
      case Hinge::Left:
        front.w = p.w * keep;
        break;
      case Hinge::Right:
        front.w = p.w * keep;
        front.x = p.x + p.w - front.w;
        break;
      case Hinge::Top:
        front.h = p.h * keep;
        break;
      case Hinge::Bottom:
        front.h = p.h * keep;
        front.y = p.y + p.h - front.h;
        break;
      case Hinge::Out:
        front = {p.x - p.w * 0.05 * open, p.y + p.h * (1 - 0.4 + 0.25 * (1 - open)),
                 p.w * (1 + 0.1 * open), p.h * (0.4 + 0.1 * open)};
        break;
    }
    fillRect(r_, m, front, mix(fill, {255, 255, 255, fill.a}, 0.12));
    outlineRect(r_, m, front, edge);
    if (look.hinge != Hinge::Out) return;
  } else {
    fillRect(r_, m, p, fill);
    outlineRect(r_, m, p, edge);
    // A seam a little inside the edge, as a door in its frame.
    double in = std::min(p.w, p.h) * 0.05;
    outlineRect(r_, m, {p.x + in, p.y + in, p.w - 2 * in, p.h - 2 * in}, edge);
  }
  double kw = std::max(6.0, std::min(front.w, front.h) * 0.08);
  plat::Rect handle;
  switch (look.hinge) {
    case Hinge::Left:
      handle = {front.x + front.w - 3 * kw, front.y + front.h / 2 - 1.5 * kw, kw, 3 * kw};
      break;
    case Hinge::Right:
      handle = {front.x + 2 * kw, front.y + front.h / 2 - 1.5 * kw, kw, 3 * kw};
      break;
    case Hinge::Top:
      handle = {front.x + front.w / 2 - 1.5 * kw, front.y + front.h - 3 * kw, 3 * kw, kw};
      break;
    case Hinge::Bottom:
      handle = {front.x + front.w / 2 - 1.5 * kw, front.y + 2 * kw, 3 * kw, kw};
      break;
    case Hinge::Out:
      handle = {front.x + front.w / 2 - 2 * kw, front.y + front.h / 2 - kw / 2, 4 * kw, kw};
      break;
  }
  fillRect(r_, m, handle, knob);
}

void LookPainter::drawGlyph(Glyph g, const plat::Rect& b, const plat::Matrix& m, SDL_Color ink) {
  double thick = std::max(2.0, b.h * pixelsPerY(m) * 0.12);
  auto at = [&](double u, double v) { return plat::Point{b.x + u * b.w, b.y + v * b.h}; };
  auto line = [&](double u0, double v0, double u1, double v1, double t = 1) {
    drawThickLine(r_, m, at(u0, v0), at(u1, v1), thick * t, ink);
  };
  auto tri = [&](plat::Point a, plat::Point c, plat::Point d) {
    fillFan(r_, m, {(a.x + c.x + d.x) / 3, (a.y + c.y + d.y) / 3}, {a, c, d}, ink);
  };
  // An arrow drawn pointing right, turned by a map of the unit square.
  auto arrow = [&](auto turn) {
    auto pt = [&](double u, double v) {
      auto [tu, tv] = turn(u, v);
      return at(tu, tv);
    };
    tri(pt(0.92, 0.5), pt(0.42, 0.08), pt(0.42, 0.92));
    drawThickLine(r_, m, pt(0.08, 0.5), pt(0.5, 0.5), thick * 2, ink);
  };
  using UV = std::pair<double, double>;
  switch (g) {
    case Glyph::None:
      break;
    case Glyph::ArrowRight:
      arrow([](double u, double v) { return UV{u, v}; });
      break;
    case Glyph::ArrowLeft:
      arrow([](double u, double v) { return UV{1 - u, v}; });
      break;
    case Glyph::ArrowDown:
      arrow([](double u, double v) { return UV{v, u}; });
      break;
    case Glyph::ArrowUp:
      arrow([](double u, double v) { return UV{v, 1 - u}; });
      break;
    case Glyph::Cross:
      line(0.12, 0.12, 0.88, 0.88, 1.3);
      line(0.88, 0.12, 0.12, 0.88, 1.3);
      break;
    case Glyph::Back:
      // A way back: up the right side, over to the left, and the head pointing there.
      line(0.85, 0.9, 0.85, 0.42);
      line(0.85 + 0.06, 0.42, 0.38, 0.42);
      tri(at(0.05, 0.42), at(0.42, 0.1), at(0.42, 0.74));
      break;
    case Glyph::Tick:
      line(0.1, 0.55, 0.4, 0.85, 1.2);
      line(0.4, 0.85, 0.92, 0.15, 1.2);
      break;
    case Glyph::Lock:
      fillRect(r_, m, {b.x + 0.15 * b.w, b.y + 0.45 * b.h, 0.7 * b.w, 0.5 * b.h}, ink);
      line(0.3, 0.47, 0.3, 0.25);
      line(0.7, 0.47, 0.7, 0.25);
      line(0.3, 0.25, 0.5, 0.08);
      line(0.5, 0.08, 0.7, 0.25);
      break;
    case Glyph::Star: {
      std::vector<plat::Point> ring;
      for (int i = 0; i < 10; ++i) {
        double a = -std::numbers::pi / 2 + std::numbers::pi * i / 5, rr = i % 2 ? 0.2 : 0.48;
        ring.push_back(at(0.5 + rr * std::cos(a), 0.52 + rr * std::sin(a)));
      }
      fillFan(r_, m, at(0.5, 0.52), ring, ink);
      break;
    }
    case Glyph::Gear: {
      for (int i = 0; i < 8; ++i) {
        double a = std::numbers::pi * i / 4;
        line(0.5 + 0.25 * std::cos(a), 0.5 + 0.25 * std::sin(a), 0.5 + 0.47 * std::cos(a),
             0.5 + 0.47 * std::sin(a), 1.6);
      }
      std::vector<plat::Point> ring;
      for (int i = 0; i < 32; ++i) {
        double a = 2 * std::numbers::pi * i / 32;
        ring.push_back(at(0.5 + 0.33 * std::cos(a), 0.5 + 0.33 * std::sin(a)));
      }
      fillFan(r_, m, at(0.5, 0.5), ring, ink);
      break;
    }
    case Glyph::Note:
      fillEllipse(r_, m, {b.x + 0.15 * b.w, b.y + 0.66 * b.h, 0.34 * b.w, 0.26 * b.h}, ink);
      line(0.46, 0.78, 0.46, 0.1);
      line(0.46, 0.1, 0.8, 0.3);
      break;
    case Glyph::Key:
      line(0.08, 0.35, 0.08, 0.65);
      line(0.08, 0.35, 0.38, 0.35);
      line(0.08, 0.65, 0.38, 0.65);
      line(0.38, 0.35, 0.38, 0.65);
      line(0.38, 0.5, 0.95, 0.5);
      line(0.75, 0.5, 0.75, 0.72);
      line(0.9, 0.5, 0.9, 0.68);
      break;
    case Glyph::Play:
      tri(at(0.2, 0.1), at(0.2, 0.9), at(0.9, 0.5));
      break;
    case Glyph::Home:
      tri(at(0.5, 0.05), at(0.02, 0.48), at(0.98, 0.48));
      fillRect(r_, m, {b.x + 0.18 * b.w, b.y + 0.46 * b.h, 0.64 * b.w, 0.46 * b.h}, ink);
      break;
    case Glyph::List:
      for (double v : {0.15, 0.5, 0.85}) {
        fillRect(r_, m, {b.x + 0.05 * b.w, b.y + (v - 0.1) * b.h, 0.2 * b.w, 0.2 * b.h}, ink);
        line(0.38, v, 0.95, v);
      }
      break;
    case Glyph::Mute:
      fillEllipse(r_, m, {b.x + 0.15 * b.w, b.y + 0.66 * b.h, 0.34 * b.w, 0.26 * b.h}, ink);
      line(0.46, 0.78, 0.46, 0.1);
      line(0.46, 0.1, 0.8, 0.3);
      line(0.05, 0.05, 0.95, 0.95);
      break;
  }
}

// Dots in a row along the bottom; past a row's worth, the number.
void LookPainter::drawCount(int n, const plat::Rect& p, const plat::Matrix& m, SDL_Color ink) {
  double d = dotSize(p);
  if (n > dotsFitting(p, d)) return;  // written as a number instead
  double left = p.x + (p.w - (n * 1.6 - 0.6) * d) / 2, top = p.y + p.h - 1.6 * d;
  for (int i = 0; i < n; ++i) {
    fillEllipse(r_, m, {left + i * 1.6 * d, top, d, d}, shaded(ink, 0.5));
    fillEllipse(r_, m, {left + i * 1.6 * d + d * 0.1, top + d * 0.1, d * 0.8, d * 0.8}, ink);
  }
}

std::optional<LookPainter::PlacedSymbol> LookPainter::placeSymbol(const std::string& s,
                                                                  const plat::Rect& p, double size,
                                                                  const plat::Matrix& m,
                                                                  std::uint32_t colour) {
  double py = pixelsPerY(m), px = pixelsPerX(m);
  int pixels = static_cast<int>(std::lround(p.h * size * py));
  if (pixels < 4 || px <= 0) return std::nullopt;
  pixels = std::min(pixels, kMaxSymbolPx);
  const TextImage* image = text_.image(s, pixels, true, 0, Align::Center, colour);
  if (!image || image->w <= 0 || image->h <= 0) return std::nullopt;
  // Local units per image pixel, shrunk when the symbol is wider than the picture.
  double unit = p.h * size / pixels;
  double w = image->w * unit, h = image->h * unit;
  double fit = std::min(1.0, p.w * 0.9 / w);
  w *= fit, h *= fit;
  return PlacedSymbol{image, {p.x + (p.w - w) / 2, p.y + (p.h - h) / 2, w, h}};
}

void LookPainter::drawSymbol(const std::string& s, const plat::Rect& p, double size,
                             const plat::Matrix& m, SDL_Color ink) {
  if (auto placed = placeSymbol(s, p, size, m, packed(ink)))
    drawTexture(r_, placed->image->texture, m, placed->at, {255, 255, 255, ink.a});
}

}  // namespace frontend
