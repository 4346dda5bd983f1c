#pragma once
// Draws a clip by its class's look (frontend/looks): shapes, colours by state, lamps lit or
// dark, doors and drawers open or shut, large digits and letters, and vector glyphs (arrows, a
// cross, a back sign) that need no font of any language.
#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frontend/looks/look.h"
#include "frontend/text.h"
#include "platform/clip.h"

namespace frontend {

class LookPainter {
 public:
  LookPainter(SDL_Renderer* renderer, TextRenderer& text) : r_(renderer), text_(text) {}

  // The look of the clip's class; nullptr for a class without one (drawn as a plain box). A
  // look that cannot be read is said once on stderr and drawn as a plain box.
  const looks::Look* lookOf(const plat::Clip& c);
  // Draws the clip's picture; base is the colour a plain box of it would have.
  void draw(const plat::Clip& c, const looks::Look& look, const plat::Matrix& m, double alpha,
            SDL_Color base);
  // A glyph filling the box, and a text drawn large in the middle of a picture at a share of
  // its height: also for what the window draws of its own (the adverts).
  void drawGlyph(looks::Glyph g, const plat::Rect& box, const plat::Matrix& m, SDL_Color ink);
  void drawSymbol(const std::string& s, const plat::Rect& p, double size, const plat::Matrix& m,
                  SDL_Color ink);
  // Where draw writes the clip's symbols (local), if it writes any.
  std::optional<plat::Rect> textBox(const plat::Clip& c, const looks::Look& look,
                                    const plat::Matrix& m, SDL_Color base);

 private:
  struct Written {
    std::string text;
    plat::Rect box;  // local
    double size;     // share of the box's height
  };
  struct PlacedSymbol {
    const TextImage* image = nullptr;
    plat::Rect at;  // local
  };
  static SDL_Color fillOf(const looks::Look& look, int state, SDL_Color base);
  static SDL_Color inkOf(const looks::Look& look, int state, SDL_Color base);
  static std::vector<Written> writtenOn(const looks::Look& look, int state, const plat::Rect& p);
  std::optional<PlacedSymbol> placeSymbol(const std::string& s, const plat::Rect& p, double size,
                                          const plat::Matrix& m, std::uint32_t colour);
  void drawOpen(const plat::Rect& p, const looks::Look& look, double open, const plat::Matrix& m,
                SDL_Color fill, double alpha);
  void drawCount(int n, const plat::Rect& p, const plat::Matrix& m, SDL_Color ink);

  SDL_Renderer* r_;
  TextRenderer& text_;
  std::map<const plat::ClipClass*, std::optional<looks::Look>> looks_;
};

}  // namespace frontend
