#pragma once
// Points, rectangles and the affine transform of a display object.
#include <algorithm>
#include <cmath>

namespace plat {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  // The right and bottom edges lie outside, so two rectangles that share an edge never both
  // contain a point on it.
  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool overlaps(const Rect& o) const {
    return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  Rect united(const Rect& o) const {
    // An empty rectangle adds nothing; its position must not stretch the result.
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
    return {l, t, r - l, b - t};
  }
  Rect intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translate, then rotate (degrees, clockwise with y pointing down), then scale.
  static Matrix of(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    double r = rotationDeg * M_PI / 180.0;
    // Most objects are not turned: the sine of a zero angle is that zero, its cosine 1.
    double cs = 1, sn = r;
    if (rotationDeg != 0) cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  Matrix operator*(const Matrix& m) const {  // this applied after m
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix inverted() const {
    double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Axis-aligned bounds of a transformed rectangle.
  Rect applyBounds(const Rect& r) const {
    if (r.empty()) return {};
    Point p[4] = {apply({r.x, r.y}), apply({r.x + r.w, r.y}), apply({r.x, r.y + r.h}),
                  apply({r.x + r.w, r.y + r.h})};
    double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), rt = std::max(rt, q.x), bt = std::max(bt, q.y);
    }
    return {l, t, rt - l, bt - t};
  }
};

}  // namespace plat
