#pragma once
// Draws the game's display tree onto an SDL renderer (a window's, or a software renderer on a
// surface): every shown clip with a picture as a rectangle tinted from its class (its name and
// state label on it when name tags are on); text fields in real fonts; check boxes with their mark;
// glow as a soft outline; masks as clip rectangles; alpha, rotation and scale. The advert
// placeholders go on top. The design area is stretched over the whole output, aspect not kept, top
// left.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/look_painter.h"
#include "frontend/text.h"
#include "platform/runtime.h"

namespace frontend {

// The placeholder tint of a class: the same soft colour for the same name on every run.
SDL_Color tintOf(const std::string& className);

class Renderer {
 public:
  // kept: the surface the renderer draws on, when it keeps its pixels from one frame to the
  // next (a software renderer on a window's surface or on a picture). Then a changed frame
  // redraws only the rectangles that changed, and fills are written straight into its rows.
  // Without it, a changed frame is drawn whole.
  explicit Renderer(SDL_Renderer* renderer, SDL_Surface* kept = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws what changed since the last draw (everything the first time): rt's display tree and
  // adverts. Returns the output rectangles drawn, none when nothing changed; the caller
  // presents them.
  const std::vector<SDL_Rect>& draw(plat::Runtime& rt);
  // Whether anything drawn changed since the last draw: the display tree, the adverts or the
  // size of the output.
  bool changed(plat::Runtime& rt) const;
  // The next draw draws everything: the output lost what it showed.
  void redrawAll() { shown_.reset(); }
  // Draws on another renderer from now on (a window's new surface after a resize).
  void retarget(SDL_Renderer* renderer, SDL_Surface* kept = nullptr);
  bool keepsPixels() const { return kept_ != nullptr; }
  // The clips that drew something in the last draw.
  std::size_t clipsDrawn() const { return drawn_.size(); }
  TextRenderer& text() { return text_; }
  // Each clip's instance name and state written on it, for building levels; off for players.
  void showNameTags(bool on) {
    nameTags_ = on;
    redrawAll();
  }

 private:
  using PixelRect = std::optional<plat::Rect>;  // a clip rectangle in output pixels, or none
  // A clip that draws something, as a draw found it.
  struct Drawn {
    const plat::Clip* clip = nullptr;  // valid only while the draw that listed it runs
    plat::Matrix m;
    double alpha = 1;
    PixelRect clipRect;
    SDL_Rect area{};         // the output pixels it may touch
    std::uint64_t look = 0;  // what its picture shows, as a hash
  };
  struct PlacedText {
    const TextImage* image = nullptr;
    plat::Rect at;  // local
  };
  void list(const plat::Clip& c, const plat::Matrix& parent, double alpha, const PixelRect& clip);
  SDL_Rect areaOf(const plat::Clip& c, const plat::Matrix& m, const PixelRect& clip);
  std::uint64_t lookOf(const plat::Clip& c) const;
  void findDamage(bool all);
  void addDamage(SDL_Rect r);
  SDL_Rect textArea(const Drawn& e);
  void growOverTexts();
  void drawArea(plat::Runtime& rt, const SDL_Rect& area, const plat::Matrix& view);
  bool covers(const Drawn& e, const SDL_Rect& area);
  bool glowFitsAround(const Drawn& e);
  void drawGlow(const plat::Clip& c, const plat::Matrix& m, double alpha, bool inside);
  void drawPicture(const plat::Clip& c, const plat::Matrix& m, double alpha);
  void drawNameTag(const plat::Clip& c, const plat::Matrix& m, double alpha, SDL_Color fill);
  void drawCheckBox(const plat::Clip& c, bool selected, const plat::Matrix& m, double alpha);
  std::optional<PlacedText> placeField(const plat::Clip& c, const plat::Matrix& m);
  std::optional<PlacedText> placeText(const std::string& text, const plat::TextStyle& style,
                                      const plat::Rect& box, const plat::Matrix& m, bool middle);
  void drawField(const plat::Clip& c, const plat::Matrix& m, double alpha);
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
  SDL_Surface* kept_;
  std::optional<Shown> shown_;
  TextRenderer text_;
  std::unique_ptr<LookPainter> looks_;
  std::vector<Drawn> drawn_, listing_;  // the last draw's clips, and this one's
  std::unordered_map<const plat::Clip*, std::size_t> index_;
  std::vector<SDL_Rect> damage_;
  SDL_Rect output_{};
  plat::Rect area_;  // the rectangle being redrawn
  PixelRect clip_;   // the clip rectangle the renderer holds now
  bool nameTags_ = false;
};

}  // namespace frontend
