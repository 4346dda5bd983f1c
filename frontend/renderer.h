#pragma once
// Draws the game's display tree onto an SDL renderer (a window's, or a software renderer on a
// surface): every shown clip with a picture as a rectangle tinted from its class (its name and
// state label on it when name tags are on); text fields in real fonts; check boxes with their mark;
// glow as a soft outline; masks as clip rectangles; alpha, rotation and scale. The advert
// placeholders go on top. The design area is stretched over the whole output, aspect not kept, top
// left.
#include <SDL.h>

#include <optional>
#include <string>

#include "frontend/look_painter.h"
#include "frontend/text.h"
#include "platform/runtime.h"

namespace frontend {

// The placeholder tint of a class: the same soft colour for the same name on every run.
SDL_Color tintOf(const std::string& className);

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);
  // Clears the output and draws rt's display tree and adverts; the caller presents.
  void draw(plat::Runtime& rt);
  // Whether anything drawn changed since the last draw: the display tree, the adverts or the
  // size of the output.
  bool changed(plat::Runtime& rt) const;
  TextRenderer& text() { return text_; }
  // Each clip's instance name and state written on it, for building levels; off for players.
  void showNameTags(bool on) { nameTags_ = on; }

 private:
  using PixelRect = std::optional<plat::Rect>;  // a clip rectangle in output pixels, or none
  void drawClip(const plat::Clip& c, const plat::Matrix& parent, double alpha,
                const PixelRect& clip);
  void drawGlow(const plat::Clip& c, const plat::Matrix& m, double alpha);
  void drawPicture(const plat::Clip& c, const plat::Matrix& m, double alpha);
  void drawNameTag(const plat::Clip& c, const plat::Matrix& m, double alpha, SDL_Color fill);
  void drawCheckBox(const plat::Clip& c, bool selected, const plat::Matrix& m, double alpha);
  void drawText(const std::string& text, const plat::TextStyle& style, const plat::Rect& box,
                const plat::Matrix& m, double alpha, bool middle);
  void drawAdverts(plat::Runtime& rt, const plat::Matrix& view);
  void setClip(const PixelRect& clip);

  // What the last draw showed, beyond the display tree.
  struct Shown {
    std::uint64_t mark = 0;
    bool banner = false, interstitial = false;
    int bannerW = 0, bannerH = 0, outputW = 0, outputH = 0;
    bool operator==(const Shown&) const = default;
  };
  Shown shownNow(plat::Runtime& rt) const;

  SDL_Renderer* r_;
  std::optional<Shown> shown_;
  TextRenderer text_;
  LookPainter looks_{r_, text_};
  PixelRect clip_;  // the clip rectangle the renderer holds now
  bool nameTags_ = false;
};

}  // namespace frontend
