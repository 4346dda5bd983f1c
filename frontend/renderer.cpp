#include "frontend/renderer.h"

#include <algorithm>
#include <cmath>

#include "frontend/colours.h"
#include "frontend/shapes.h"
#include "platform/check_box.h"

namespace frontend {

namespace {

constexpr SDL_Color kBackground{16, 16, 20, 255};
// Name tags are drawn at a fixed size in window pixels, on clips big enough to hold one.
constexpr int kTagPx = 11;
constexpr double kTagMinWidth = 40, kTagMinHeight = 14;
constexpr int kMaxTextPx = 400;
// Changed rectangles this close are redrawn as one; more pieces than this, as their bounds.
constexpr int kNearPx = 8;
constexpr std::size_t kMaxPieces = 12;

// No clip means no limit, so the result is then r itself.
std::optional<plat::Rect> intersect(const std::optional<plat::Rect>& clip, const plat::Rect& r) {
  return clip ? clip->intersected(r) : r;
}

SDL_Rect toSdl(const plat::Rect& r) {
  // Rounds outwards so that partly covered pixels stay inside: x 10.4 with width 5.2 runs from 10
  // to 16, a width of 6.
  int l = static_cast<int>(std::floor(r.x)), t = static_cast<int>(std::floor(r.y));
  int rt = static_cast<int>(std::ceil(r.x + r.w)), b = static_cast<int>(std::ceil(r.y + r.h));
  return {l, t, rt - l, b - t};
}

std::string stateTag(const plat::Clip& c) {
  std::string label = c.currentLabel();
  // The state number stands in for a missing label only when there is more than one state; a clip
  // with a single state shows just its name.
  if (label.empty() && c.totalStates() > 1) label = std::to_string(c.currentState());
  std::string name = c.name().empty() ? c.className() : c.name();
  return label.empty() ? name : name + " · " + label;
}

// A check box's square, and the box its caption stands in, right of the square.
plat::Rect tickSquare(const plat::Rect& p) {
  double side = p.h > 0 ? std::min(p.h, 30.0) : 24;
  return {p.x + 2, p.y + (p.h - side) / 2, side, side};
}
plat::Rect captionBox(const plat::Rect& p) {
  plat::Rect square = tickSquare(p);
  double left = square.x + square.w * 1.35;
  return {left, p.y, std::max(0.0, p.x + p.w - left), p.h};
}

SDL_Color baseFill(const plat::Clip& c) {
  return c.colour ? rgb(*c.colour, 1) : tintOf(c.className());
}

plat::Rect glowBox(const plat::Clip& c) {
  return c.picture.empty() ? c.boundsIn(&c) : c.picture;
}
int glowBands(const plat::GlowFilter& glow, double px, double py) {
  double blur = std::max(glow.blurX, glow.blurY) * (px + py) / 2;
  return std::clamp(static_cast<int>(std::lround(blur * 0.75)), 1, 16);
}

}  // namespace

SDL_Color tintOf(const std::string& className) {
  std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and machines
  for (unsigned char ch : className) h = (h ^ ch) * 16777619u;
  // Names often differ only in a last digit ("slot1", "slot2"): mix every bit into the hue.
  h ^= h >> 16, h *= 0x85EBCA6Bu, h ^= h >> 13, h *= 0xC2B2AE35u, h ^= h >> 16;
  // Hue runs from 0 to just under 6, one unit per sixth of the colour circle. Saturation stays
  // within 0.35 to 0.55 and value within 0.72 to 0.90, so the tints are muted and fairly light.
  double hue = (h % 360) / 60.0;
  double sat = 0.35 + ((h >> 9) % 21) / 100.0;
  double val = 0.72 + ((h >> 17) % 19) / 100.0;
  // HSV to RGB: c is the strongest channel, x the middle one and m the grey added to all three.
  // For h % 360 = 90, hue is 1.5 and x is half of c, so case 1 gives a yellowish green.
  double c = val * sat, x = c * (1 - std::abs(std::fmod(hue, 2.0) - 1)), m = val - c;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {toByte((r + m) * 255), toByte((g + m) * 255), toByte((b + m) * 255), 255};
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* kept)
    : r_(renderer),
      kept_(kept),
      text_(renderer),
      looks_(std::make_unique<LookPainter>(renderer, text_)) {
  drawDirectly(r_, kept_);
}

Renderer::~Renderer() {
  drawDirectly(r_, nullptr);
}

void Renderer::retarget(SDL_Renderer* renderer, SDL_Surface* kept) {
  drawDirectly(r_, nullptr);
  r_ = renderer, kept_ = kept;
  drawDirectly(r_, kept_);
  text_.retarget(renderer);
  looks_ = std::make_unique<LookPainter>(renderer, text_);
  drawn_.clear();
  redrawAll();
}

Renderer::Shown Renderer::shownNow(plat::Runtime& rt) const {
  Shown s;
  s.mark = plat::ChangeMark::count();
  auto& ads = rt.ads();
  s.banner = ads.bannerShown(), s.interstitial = ads.interstitialShowing();
  s.bannerW = ads.bannerWidth(), s.bannerH = ads.bannerHeight();
  SDL_GetRendererOutputSize(r_, &s.outputW, &s.outputH);
  return s;
}

bool Renderer::changed(plat::Runtime& rt) const {
  return !shown_ || !(*shown_ == shownNow(rt));
}

const std::vector<SDL_Rect>& Renderer::draw(plat::Runtime& rt) {
  damage_.clear();
  Shown now = shownNow(rt);
  bool all = !shown_ || !kept_ || now.banner != shown_->banner ||
             now.interstitial != shown_->interstitial || now.bannerW != shown_->bannerW ||
             now.bannerH != shown_->bannerH || now.outputW != shown_->outputW ||
             now.outputH != shown_->outputH;
  if (!all && now.mark == shown_->mark) return damage_;
  shown_ = now;
  output_ = {0, 0, now.outputW, now.outputH};
  const auto& s = rt.settings();
  plat::Matrix view{static_cast<double>(now.outputW) / s.designWidth,  0, 0,
                    static_cast<double>(now.outputH) / s.designHeight, 0, 0};
  listing_.clear();
  if (rt.root()) list(*rt.root(), view, 1, std::nullopt);
  findDamage(all);
  for (const SDL_Rect& area : damage_) drawArea(rt, area, view);
  SDL_RenderSetClipRect(r_, nullptr);
  clip_.reset();
  text_.endFrame();
  std::swap(drawn_, listing_);
  return damage_;
}

// The shown clips that draw something, in drawing order, with where they draw.
void Renderer::list(const plat::Clip& c, const plat::Matrix& parent, double alpha,
                    const PixelRect& clip) {
  if (!c.visible) return;
  alpha *= std::clamp(c.alpha.get(), 0.0, 1.0);
  if (alpha <= 0) return;
  plat::Matrix m = parent * c.localMatrix();
  bool draws = !c.picture.empty() || !c.filters.empty() || c.textField ||
               dynamic_cast<const plat::CheckBox*>(&c);
  if (draws) {
    SDL_Rect area = areaOf(c, m, clip);
    if (area.w > 0 && area.h > 0) listing_.push_back({&c, m, alpha, clip, area, lookOf(c)});
  }
  if (c.children().empty()) return;
  PixelRect inner = clip;
  if (c.mask) {
    inner = intersect(clip, m.applyBounds(*c.mask));
    if (inner->empty()) return;
  }
  for (auto& child : c.children()) list(*child, m, alpha, inner);
}

// Where a clip may draw, a little generously: its picture, text and check box, a look's open
// doors and halo, and its glow.
SDL_Rect Renderer::areaOf(const plat::Clip& c, const plat::Matrix& m, const PixelRect& clip) {
  const plat::Rect& p = c.picture;
  plat::Rect local = p;
  if (dynamic_cast<const plat::CheckBox*>(&c)) local = local.united(tickSquare(p));
  if (auto placed = placeField(c, m)) local = local.united(placed->at);
  double grow = 2;  // pixels: edges rounded outwards, smoothed texture edges
  if (!p.empty() && !(c.clipClass() && c.clipClass()->isText) && looks_->lookOf(c)) {
    // An open door or drawer reaches out of its frame; a lit lamp shines around it.
    local = {p.x - p.w * 0.3, p.y - p.h * 0.3, p.w * 1.6, p.h * 1.6};
    grow += 18;
  }
  plat::Rect px = m.applyBounds(local);
  if (!c.filters.empty()) {
    plat::Rect glowBox = p.empty() ? c.boundsIn(&c) : p;
    px = px.united(m.applyBounds(glowBox));
    grow += 17;  // the widest glow
  }
  if (px.empty()) return {};
  px = {px.x - grow, px.y - grow, px.w + 2 * grow, px.h + 2 * grow};
  if (clip) px = px.intersected(*clip);
  SDL_Rect out = toSdl(px), on;
  if (!SDL_IntersectRect(&out, &output_, &on)) return {};
  return on;
}

std::uint64_t Renderer::lookOf(const plat::Clip& c) const {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  auto bytes = [&](const void* data, std::size_t n) {
    auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  };
  auto text = [&](const std::string& t) {
    bytes(t.data(), t.size());
    bytes("\0", 1);
  };
  auto number = [&](auto v) { bytes(&v, sizeof v); };
  const plat::ClipClass* cls = c.clipClass();
  number(cls);
  text(c.className());
  text(c.name());
  number(c.currentState());
  number(c.picture.x), number(c.picture.y), number(c.picture.w), number(c.picture.h);
  number(c.colour.value_or(0x1000000u));
  if (c.textField) {
    text(c.textField->text);
    const auto& st = c.textField->style;
    number(st.size), number(st.colour), number(st.bold);
    text(st.align);
  }
  if (auto* box = dynamic_cast<const plat::CheckBox*>(&c)) number(box->selected.get());
  for (const auto& g : c.filters) {
    number(g.colour), number(g.alpha), number(g.blurX), number(g.blurY), number(g.strength);
    number(g.quality);
  }
  if (!c.filters.empty() && c.picture.empty()) {  // the glow goes round what the clip holds
    plat::Rect b = c.boundsIn(&c);
    number(b.x), number(b.y), number(b.w), number(b.h);
  }
  number(nameTags_);
  return h;
}

// The rectangles to redraw: where a clip came, went, moved, changed, or changed places with
// another in the drawing order.
void Renderer::findDamage(bool all) {
  if (all) {
    damage_.push_back(output_);
    return;
  }
  index_.clear();
  for (std::size_t i = 0; i < drawn_.size(); ++i) index_[drawn_[i].clip] = i;
  std::vector<bool> seen(drawn_.size(), false);
  std::size_t latest = 0;  // the furthest place in the old order met so far
  bool any = false;
  for (const Drawn& e : listing_) {
    auto it = index_.find(e.clip);
    if (it == index_.end()) {
      addDamage(e.area);
      continue;
    }
    const Drawn& o = drawn_[it->second];
    seen[it->second] = true;
    auto sameRect = [](const PixelRect& a, const PixelRect& b) {
      return a.has_value() == b.has_value() &&
             (!a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h));
    };
    const plat::Matrix &a = o.m, &b = e.m;
    bool same = o.look == e.look && o.alpha == e.alpha && a.a == b.a && a.b == b.b && a.c == b.c &&
                a.d == b.d && a.tx == b.tx && a.ty == b.ty && sameRect(o.clipRect, e.clipRect) &&
                SDL_RectEquals(&o.area, &e.area);
    // Drawn before one it used to be drawn after: where they overlap, the other shows now.
    bool overtaken = any && it->second < latest;
    latest = std::max(latest, it->second), any = true;
    if (!same || overtaken) {
      addDamage(o.area);
      addDamage(e.area);
    }
  }
  for (std::size_t i = 0; i < drawn_.size(); ++i)
    if (!seen[i]) addDamage(drawn_[i].area);
  growOverTexts();
  // Many small pieces or most of the screen: one rectangle draws it faster.
  long long total = 0;
  for (auto& r : damage_) total += static_cast<long long>(r.w) * r.h;
  if (damage_.size() > kMaxPieces ||
      total * 10 > static_cast<long long>(output_.w) * output_.h * 6) {
    SDL_Rect box = damage_.empty() ? output_ : damage_.front();
    for (auto& r : damage_) SDL_UnionRect(&box, &r, &box);
    damage_.assign(1, box);
    growOverTexts();
  }
}

// Rectangles that touch or lie close are drawn as one.
void Renderer::addDamage(SDL_Rect r) {
  SDL_Rect on;
  if (!SDL_IntersectRect(&r, &output_, &on)) return;
  r = on;
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t k = 0; k < damage_.size(); ++k) {
      const SDL_Rect& q = damage_[k];
      SDL_Rect near{q.x - kNearPx, q.y - kNearPx, q.w + 2 * kNearPx, q.h + 2 * kNearPx};
      if (!SDL_HasIntersection(&near, &r)) continue;
      SDL_UnionRect(&r, &q, &r);
      damage_.erase(damage_.begin() + static_cast<long>(k));
      merged = true;
      break;
    }
  }
  damage_.push_back(r);
}

void Renderer::drawArea(plat::Runtime& rt, const SDL_Rect& area, const plat::Matrix& view) {
  area_ = {static_cast<double>(area.x), static_cast<double>(area.y), static_cast<double>(area.w),
           static_cast<double>(area.h)};
  clip_.reset();
  SDL_RenderSetClipRect(r_, &area);
  clip_ = area_;
  // What lies under a plain opaque box that covers the whole rectangle is not drawn.
  std::size_t first = 0;
  bool hidden = false;
  for (std::size_t i = listing_.size(); kept_ && !hidden && i-- > 0;)
    if (covers(listing_[i], area)) first = i, hidden = true;
  if (!hidden) fillPixels(r_, area, kBackground);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  for (std::size_t i = first; i < listing_.size(); ++i) {
    const Drawn& e = listing_[i];
    if (!SDL_HasIntersection(&e.area, &area)) continue;
    if (e.clipRect && e.clipRect->intersected(area_).empty()) continue;
    setClip(e.clipRect);
    // A glow with no room around its clip (a bar slot under the bar's mask) lies inside the
    // picture instead, over it, so that it still frames the whole clip.
    bool inside = !e.clip->filters.empty() && !glowFitsAround(e);
    if (!e.clip->filters.empty() && !inside) drawGlow(*e.clip, e.m, e.alpha, false);
    drawPicture(*e.clip, e.m, e.alpha);
    if (inside) drawGlow(*e.clip, e.m, e.alpha, true);
  }
  setClip(std::nullopt);
  drawAdverts(rt, view);
}

// A box drawn as one opaque upright fill over all of area, nothing clipping it there.
bool Renderer::covers(const Drawn& e, const SDL_Rect& area) {
  const plat::Clip& c = *e.clip;
  if (e.alpha < 1 || !upright(e.m) || c.picture.empty() || c.textField || !c.filters.empty() ||
      dynamic_cast<const plat::CheckBox*>(&c) || (c.clipClass() && c.clipClass()->isText))
    return false;
  // A box look, open or shut, first fills its whole picture.
  if (const looks::Look* look = looks_->lookOf(c); look && look->shape != looks::Shape::Box)
    return false;
  SDL_Rect box = pixelsCovered(e.m, c.picture), on;
  if (!SDL_IntersectRect(&box, &area, &on) || !SDL_RectEquals(&on, &area)) return false;
  if (!e.clipRect) return true;
  plat::Rect a{static_cast<double>(area.x), static_cast<double>(area.y),
               static_cast<double>(area.w), static_cast<double>(area.h)};
  plat::Rect inside = e.clipRect->intersected(a);
  return inside.x == a.x && inside.y == a.y && inside.w == a.w && inside.h == a.h;
}

void Renderer::setClip(const PixelRect& wanted) {
  PixelRect clip = intersect(wanted, area_);
  if (clip.has_value() == clip_.has_value() &&
      (!clip ||
       (clip->x == clip_->x && clip->y == clip_->y && clip->w == clip_->w && clip->h == clip_->h)))
    return;
  clip_ = clip;
  SDL_Rect r = toSdl(*clip);
  // An empty clip rectangle would turn clipping off: one outside the output draws nothing.
  if (clip->empty()) r = {-4, -4, 1, 1};
  SDL_RenderSetClipRect(r_, &r);
}

// Whether the bands of every glow of the clip fall inside what its masks leave to be seen.
bool Renderer::glowFitsAround(const Drawn& e) {
  if (!e.clipRect) return true;
  double px = pixelsPerX(e.m), py = pixelsPerY(e.m);
  int bands = 0;
  for (const auto& glow : e.clip->filters) bands = std::max(bands, glowBands(glow, px, py));
  plat::Rect box = e.m.applyBounds(glowBox(*e.clip));
  plat::Rect halo{box.x - bands, box.y - bands, box.w + 2 * bands, box.h + 2 * bands};
  const plat::Rect& room = *e.clipRect;
  return halo.x >= room.x && halo.y >= room.y && halo.x + halo.w <= room.x + room.w &&
         halo.y + halo.h <= room.y + room.h;
}

// Bands one pixel wide around the picture (or, for a container, around what it holds), fading
// outwards; inside, bands along the inner edge of the picture fading inwards.
void Renderer::drawGlow(const plat::Clip& c, const plat::Matrix& m, double alpha, bool inside) {
  plat::Rect box = glowBox(c);
  double px = pixelsPerX(m), py = pixelsPerY(m);
  if (box.empty() || px <= 0 || py <= 0) return;
  for (const auto& glow : c.filters) {
    int bands = glowBands(glow, px, py);
    if (inside)
      bands = std::clamp(static_cast<int>(std::min(box.w * px, box.h * py) / 4), 1, bands);
    double strength = glow.alpha * std::clamp(glow.strength / 2, 0.0, 1.0);
    int step = inside ? -1 : 1;
    plat::Rect inner = box;
    for (int i = 1; i <= bands; ++i) {
      double fade = std::pow(1 - (i - 0.5) / bands, 1.5);
      plat::Rect outer{box.x - step * i / px, box.y - step * i / py, box.w + 2 * step * i / px,
                       box.h + 2 * step * i / py};
      if (inside)
        fillFrame(r_, m, inner, outer, rgb(glow.colour, alpha * strength * fade));
      else
        fillFrame(r_, m, outer, inner, rgb(glow.colour, alpha * strength * fade));
      inner = outer;
    }
  }
}

void Renderer::drawPicture(const plat::Clip& c, const plat::Matrix& m, double alpha) {
  if (auto* box = dynamic_cast<const plat::CheckBox*>(&c)) {
    drawCheckBox(c, box->selected, m, alpha);
    return;
  }
  bool isText = c.clipClass() && c.clipClass()->isText;
  if (!isText && !c.picture.empty()) {
    SDL_Color fill = baseFill(c);
    if (const looks::Look* look = looks_->lookOf(c)) {
      looks_->draw(c, *look, m, alpha, fill);
    } else {
      fillRect(r_, m, c.picture, withAlpha(fill, alpha));
      outlineRect(r_, m, c.picture, withAlpha(shaded(fill, 0.6), alpha));
    }
    if (nameTags_) drawNameTag(c, m, alpha, fill);
  }
  drawField(c, m, alpha);
}

// The tag turns with its clip; a mirrored clip gets it upright at its top left.
void Renderer::drawNameTag(const plat::Clip& c, const plat::Matrix& m, double alpha,
                           SDL_Color fill) {
  double px = pixelsPerX(m), py = pixelsPerY(m);
  if (c.picture.w * px < kTagMinWidth || c.picture.h * py < kTagMinHeight) return;
  std::uint32_t inkColour = luminance(fill) > 0.55 ? 0x202024 : 0xFAFAFA;
  const TextImage* tag = text_.image(stateTag(c), kTagPx, false, 0, Align::Left, inkColour);
  if (!tag) return;
  plat::Rect bounds = m.applyBounds(c.picture);
  PixelRect outer = clip_;
  setClip(intersect(outer, bounds));
  if (!clip_->empty()) {
    SDL_Color ink = withAlpha({255, 255, 255, 255}, alpha * 0.85);
    if (m.a * m.d - m.b * m.c > 0) {
      plat::Rect at{c.picture.x + 3 / px, c.picture.y + 2 / py, tag->w / px, tag->h / py};
      drawTexture(r_, tag->texture, m, at, ink);
    } else {
      plat::Rect at{bounds.x + 3, bounds.y + 2, static_cast<double>(tag->w),
                    static_cast<double>(tag->h)};
      drawTexture(r_, tag->texture, {}, at, ink);
    }
  }
  setClip(outer);
}

void Renderer::drawCheckBox(const plat::Clip& c, bool selected, const plat::Matrix& m,
                            double alpha) {
  const plat::Rect& p = c.picture;
  plat::Rect square = tickSquare(p);
  double side = square.w;
  fillRect(r_, m, square, rgb(0xF4F4F0, alpha));
  outlineRect(r_, m, square, rgb(0x303036, alpha));
  if (selected) {
    double thick = std::max(2.0, side * 0.14 * pixelsPerY(m));
    auto at = [&](double fx, double fy) {
      return plat::Point{square.x + side * fx, square.y + side * fy};
    };
    SDL_Color ink = rgb(0x1F7A3A, alpha);
    drawThickLine(r_, m, at(0.2, 0.52), at(0.42, 0.76), thick, ink);
    drawThickLine(r_, m, at(0.42, 0.76), at(0.82, 0.24), thick, ink);
  }
  drawField(c, m, alpha);
}

// The text is laid out at the pixel size it shows at, so it stays sharp at any scale.
std::optional<Renderer::PlacedText> Renderer::placeText(const std::string& text,
                                                        const plat::TextStyle& style,
                                                        const plat::Rect& box,
                                                        const plat::Matrix& m, bool middle) {
  if (style.size <= 0) return std::nullopt;
  int px = static_cast<int>(std::lround(style.size * pixelsPerY(m)));
  if (px < 1) return std::nullopt;
  px = std::min(px, kMaxTextPx);
  double unit = style.size / px;  // local units per image pixel
  int maxWidth = box.w > 0 ? static_cast<int>(std::floor(box.w / unit)) : 0;
  Align align = alignOf(style.align);
  const TextImage* image = text_.image(text, px, style.bold, maxWidth, align, style.colour);
  if (!image) return std::nullopt;
  double w = image->w * unit, h = image->h * unit;
  double x = box.x + (align == Align::Left    ? 0
                      : align == Align::Right ? box.w - w
                                              : (box.w - w) / 2);
  double y = middle ? box.y + (box.h - h) / 2 : box.y;
  return PlacedText{image, {x, y, w, h}};
}

// A text field's text where it is drawn. Captions stand in the middle of their boxes, as on a
// button: a check box's right of its square, others in the picture.
std::optional<Renderer::PlacedText> Renderer::placeField(const plat::Clip& c,
                                                         const plat::Matrix& m) {
  if (!c.textField || c.textField->text.empty()) return std::nullopt;
  bool box = dynamic_cast<const plat::CheckBox*>(&c) != nullptr;
  return placeText(c.textField->text, c.textField->style, box ? captionBox(c.picture) : c.picture,
                   m, true);
}

void Renderer::drawField(const plat::Clip& c, const plat::Matrix& m, double alpha) {
  if (auto placed = placeField(c, m))
    drawTexture(r_, placed->image->texture, m, placed->at, withAlpha({255, 255, 255, 255}, alpha));
}

// The output pixels the clip's texts and symbols may touch; empty when it writes none.
SDL_Rect Renderer::textArea(const Drawn& e) {
  const plat::Clip& c = *e.clip;
  std::optional<plat::Rect> local;
  if (auto placed = placeField(c, e.m)) local = placed->at;
  bool isText = c.clipClass() && c.clipClass()->isText;
  if (!isText && !c.picture.empty() && !dynamic_cast<const plat::CheckBox*>(&c))
    if (const looks::Look* look = looks_->lookOf(c))
      if (auto box = looks_->textBox(c, *look, e.m, baseFill(c)))
        local = local ? local->united(*box) : *box;
  if (!local) return {};
  plat::Rect px = e.m.applyBounds(*local);
  px = {px.x - 1, px.y - 1, px.w + 2, px.h + 2};  // pixels the edges round out to
  if (e.clipRect) px = px.intersected(*e.clipRect);
  if (px.empty()) return {};
  SDL_Rect out = toSdl(px), on;
  return SDL_IntersectRect(&out, &output_, &on) ? on : SDL_Rect{};
}

// A text stretched to its box and cut by a rectangle's edge is sampled from other source pixels
// than the same text drawn whole: the rectangles grow until each text lies in one or none.
void Renderer::growOverTexts() {
  auto cut = [&](const SDL_Rect& r) {
    for (const SDL_Rect& d : damage_) {
      SDL_Rect on;
      if (SDL_IntersectRect(&r, &d, &on) && !SDL_RectEquals(&on, &r)) return true;
    }
    return false;
  };
  for (bool grown = true; grown;) {
    grown = false;
    for (const Drawn& e : listing_) {
      if (!cut(e.area)) continue;
      SDL_Rect text = textArea(e);
      if (text.w <= 0 || text.h <= 0 || !cut(text)) continue;
      addDamage(text);
      grown = true;
    }
  }
}

void Renderer::drawAdverts(plat::Runtime& rt, const plat::Matrix& view) {
  auto& ads = rt.ads();
  const auto& s = rt.settings();
  if (ads.bannerShown()) {
    double w = ads.bannerWidth() > 0 ? ads.bannerWidth() : 320;
    double h = ads.bannerHeight() > 0 ? ads.bannerHeight() : 50;
    plat::Rect banner{(s.designWidth - w) / 2, s.designHeight - h, w, h};
    fillRect(r_, view, banner, rgb(0xB8B8B8, 1));
    outlineRect(r_, view, banner, rgb(0x707070, 1));
    // A placeholder without words: a star, so that it reads as no part of the game.
    looks_->drawGlyph(looks::Glyph::Star, {banner.x + banner.w / 2 - 18, banner.y + 7, 36, 36},
                      view, rgb(0x707070, 1));
  }
  if (ads.interstitialShowing()) {
    plat::Rect screen{0, 0, static_cast<double>(s.designWidth),
                      static_cast<double>(s.designHeight)};
    fillRect(r_, view, screen, rgb(0x1C1F26, 1));
    outlineRect(r_, view, {40, 40, screen.w - 80, screen.h - 80}, rgb(0x5A6070, 1));
    // A tap anywhere closes it: a large cross says so in every language.
    looks_->drawGlyph(looks::Glyph::Cross, {screen.w / 2 - 80, screen.h / 2 - 80, 160, 160}, view,
                      rgb(0xF0F0F0, 1));
    // What it is: the banner's star and the letters "AD", as adverts are marked the world over.
    plat::Rect badge{70, 70, 240, 100};
    fillRect(r_, view, badge, rgb(0xF2C14E, 1));
    looks_->drawGlyph(looks::Glyph::Star, {badge.x + 20, badge.y + 20, 60, 60}, view,
                      rgb(0x1C1F26, 1));
    looks_->drawSymbol("AD", {badge.x + 90, badge.y, 130, badge.h}, 0.6, view, rgb(0x1C1F26, 1));
  }
}

}  // namespace frontend
