#include "frontend/renderer.h"

#include <algorithm>
#include <cmath>

#include "frontend/shapes.h"
#include "platform/check_box.h"

namespace frontend {

namespace {

constexpr SDL_Color kBackground{16, 16, 20, 255};
// Name tags are drawn at a fixed size in window pixels, on clips big enough to hold one.
constexpr int kTagPx = 11;
constexpr double kTagMinWidth = 40, kTagMinHeight = 14;
constexpr int kMaxTextPx = 400;

Uint8 toByte(double v) {
  return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L));
}

SDL_Color rgb(std::uint32_t colour, double alpha) {
  return {static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
          static_cast<Uint8>(colour), toByte(alpha * 255)};
}

SDL_Color withAlpha(SDL_Color c, double alpha) {
  return {c.r, c.g, c.b, toByte(alpha * 255)};
}

SDL_Color shaded(SDL_Color c, double factor) {
  return {toByte(c.r * factor), toByte(c.g * factor), toByte(c.b * factor), c.a};
}

double luminance(SDL_Color c) {
  return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255;
}

// Pixels per local unit along the clip's own axes.
double pixelsPerX(const plat::Matrix& m) {
  return std::hypot(m.a, m.b);
}
double pixelsPerY(const plat::Matrix& m) {
  return std::hypot(m.c, m.d);
}

std::optional<plat::Rect> intersect(const std::optional<plat::Rect>& clip, const plat::Rect& r) {
  return clip ? clip->intersected(r) : r;
}

SDL_Rect toSdl(const plat::Rect& r) {
  int l = static_cast<int>(std::floor(r.x)), t = static_cast<int>(std::floor(r.y));
  int rt = static_cast<int>(std::ceil(r.x + r.w)), b = static_cast<int>(std::ceil(r.y + r.h));
  return {l, t, rt - l, b - t};
}

std::string stateTag(const plat::Clip& c) {
  std::string label = c.currentLabel();
  if (label.empty() && c.totalStates() > 1) label = std::to_string(c.currentState());
  std::string name = c.name().empty() ? c.className() : c.name();
  return label.empty() ? name : name + " · " + label;
}

}  // namespace

SDL_Color tintOf(const std::string& className) {
  std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and machines
  for (unsigned char ch : className) h = (h ^ ch) * 16777619u;
  // Names often differ only in a last digit ("slot1", "slot2"): mix every bit into the hue.
  h ^= h >> 16, h *= 0x85EBCA6Bu, h ^= h >> 13, h *= 0xC2B2AE35u, h ^= h >> 16;
  double hue = (h % 360) / 60.0;
  double sat = 0.35 + ((h >> 9) % 21) / 100.0;
  double val = 0.72 + ((h >> 17) % 19) / 100.0;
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

Renderer::Renderer(SDL_Renderer* renderer) : r_(renderer), text_(renderer) {}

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

void Renderer::draw(plat::Runtime& rt) {
  shown_ = shownNow(rt);
  int ow = shown_->outputW, oh = shown_->outputH;
  const auto& s = rt.settings();
  plat::Matrix view{static_cast<double>(ow) / s.designWidth,  0, 0,
                    static_cast<double>(oh) / s.designHeight, 0, 0};
  clip_.reset();
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderClear(r_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  if (rt.root()) drawClip(*rt.root(), view, 1, std::nullopt);
  setClip(std::nullopt);
  drawAdverts(rt, view);
  text_.endFrame();
}

void Renderer::setClip(const PixelRect& clip) {
  if (clip.has_value() == clip_.has_value() &&
      (!clip ||
       (clip->x == clip_->x && clip->y == clip_->y && clip->w == clip_->w && clip->h == clip_->h)))
    return;
  clip_ = clip;
  if (!clip) {
    SDL_RenderSetClipRect(r_, nullptr);
  } else {
    SDL_Rect r = toSdl(*clip);
    SDL_RenderSetClipRect(r_, &r);
  }
}

void Renderer::drawClip(const plat::Clip& c, const plat::Matrix& parent, double alpha,
                        const PixelRect& clip) {
  if (!c.visible) return;
  alpha *= std::clamp(c.alpha.get(), 0.0, 1.0);
  if (alpha <= 0) return;
  plat::Matrix m = parent * c.localMatrix();
  setClip(clip);
  if (!c.filters.empty()) drawGlow(c, m, alpha);
  drawPicture(c, m, alpha);
  if (c.children().empty()) return;
  PixelRect inner = clip;
  if (c.mask) {
    inner = intersect(clip, m.applyBounds(*c.mask));
    if (inner->empty()) return;
  }
  for (auto& child : c.children()) drawClip(*child, m, alpha, inner);
}

// Bands one pixel wide around the picture (or, for a container, around what it holds), fading
// outwards.
void Renderer::drawGlow(const plat::Clip& c, const plat::Matrix& m, double alpha) {
  plat::Rect box = c.picture.empty() ? c.boundsIn(&c) : c.picture;
  double px = pixelsPerX(m), py = pixelsPerY(m);
  if (box.empty() || px <= 0 || py <= 0) return;
  for (const auto& glow : c.filters) {
    double blur = std::max(glow.blurX, glow.blurY) * (px + py) / 2;
    int bands = std::clamp(static_cast<int>(std::lround(blur * 0.75)), 1, 16);
    double strength = glow.alpha * std::clamp(glow.strength / 2, 0.0, 1.0);
    plat::Rect inner = box;
    for (int i = 1; i <= bands; ++i) {
      double fade = std::pow(1 - (i - 0.5) / bands, 1.5);
      plat::Rect outer{box.x - i / px, box.y - i / py, box.w + 2 * i / px, box.h + 2 * i / py};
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
    SDL_Color fill = c.colour ? rgb(*c.colour, 1) : tintOf(c.className());
    if (const looks::Look* look = looks_.lookOf(c)) {
      looks_.draw(c, *look, m, alpha, fill);
    } else {
      fillRect(r_, m, c.picture, withAlpha(fill, alpha));
      outlineRect(r_, m, c.picture, withAlpha(shaded(fill, 0.6), alpha));
    }
    if (nameTags_) drawNameTag(c, m, alpha, fill);
  }
  if (c.textField && !c.textField->text.empty())
    drawText(c.textField->text, c.textField->style, c.picture, m, alpha, false);
}

// The tag turns with its clip; a mirrored clip gets it upright at its top left.
void Renderer::drawNameTag(const plat::Clip& c, const plat::Matrix& m, double alpha,
                           SDL_Color fill) {
  double px = pixelsPerX(m), py = pixelsPerY(m);
  if (c.picture.w * px < kTagMinWidth || c.picture.h * py < kTagMinHeight) return;
  const TextImage* tag = text_.image(stateTag(c), kTagPx, false, 0, Align::Left);
  if (!tag) return;
  plat::Rect bounds = m.applyBounds(c.picture);
  PixelRect outer = clip_;
  setClip(intersect(outer, bounds));
  if (!clip_->empty()) {
    SDL_Color ink =
        luminance(fill) > 0.55 ? SDL_Color{32, 32, 36, 255} : SDL_Color{250, 250, 250, 255};
    ink = withAlpha(ink, alpha * 0.85);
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
  double side = p.h > 0 ? std::min(p.h, 30.0) : 24;
  plat::Rect square{p.x + 2, p.y + (p.h - side) / 2, side, side};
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
  if (c.textField && !c.textField->text.empty()) {
    double left = square.x + side * 1.35;
    plat::Rect caption{left, p.y, std::max(0.0, p.x + p.w - left), p.h};
    drawText(c.textField->text, c.textField->style, caption, m, alpha, true);
  }
}

// The text is laid out at the pixel size it shows at, so it stays sharp at any scale.
void Renderer::drawText(const std::string& text, const plat::TextStyle& style,
                        const plat::Rect& box, const plat::Matrix& m, double alpha, bool middle) {
  if (style.size <= 0) return;
  int px = static_cast<int>(std::lround(style.size * pixelsPerY(m)));
  if (px < 1) return;
  px = std::min(px, kMaxTextPx);
  double unit = style.size / px;  // local units per image pixel
  int maxWidth = box.w > 0 ? static_cast<int>(std::floor(box.w / unit)) : 0;
  Align align = alignOf(style.align);
  const TextImage* image = text_.image(text, px, style.bold, maxWidth, align);
  if (!image) return;
  double w = image->w * unit, h = image->h * unit;
  double x = box.x + (align == Align::Left    ? 0
                      : align == Align::Right ? box.w - w
                                              : (box.w - w) / 2);
  double y = middle ? box.y + (box.h - h) / 2 : box.y;
  drawTexture(r_, image->texture, m, {x, y, w, h}, rgb(style.colour, alpha));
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
    plat::TextStyle style{20, 0x404040, "center", false};
    drawText("advert", style, banner, view, 1, true);
  }
  if (ads.interstitialShowing()) {
    plat::Rect screen{0, 0, static_cast<double>(s.designWidth),
                      static_cast<double>(s.designHeight)};
    fillRect(r_, view, screen, rgb(0x1C1F26, 1));
    outlineRect(r_, view, {40, 40, screen.w - 80, screen.h - 80}, rgb(0x5A6070, 1));
    plat::TextStyle style{40, 0xF0F0F0, "center", false};
    drawText("advert – tap to close", style, screen, view, 1, true);
  }
}

}  // namespace frontend
