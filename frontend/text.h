#pragma once
// Text in real fonts. A text is cut into paragraphs and lines, each line put in display order
// with the Unicode bidirectional algorithm (ICU), then cut into runs of one script and one
// font; SDL2_ttf shapes each run with HarfBuzz in the run's own direction, so Arabic joins,
// Devanagari forms its clusters and Hebrew reads right to left. Finished texts are kept as
// textures while they are drawn.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "frontend/fonts.h"

namespace frontend {

enum class Align { Left, Center, Right };
Align alignOf(const std::string& name);  // "left", "center", "right"; center otherwise

struct TextImage {
  SDL_Texture* texture = nullptr;  // glyphs in their colour on clear: drawn untinted
  int w = 0, h = 0;                // pixels
};

class TextRenderer {
 public:
  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The text at px pixels per em, broken into lines no wider than maxWidth pixels where the
  // language allows a break (0: only at the text's own line breaks), each line placed across
  // the image by align, in colour (0xRRGGBB): made in the colour it shows in, since a tinted
  // copy costs several times an untinted one. nullptr when there is nothing to draw. Valid
  // until endFrame().
  const TextImage* image(const std::string& text, int px, bool bold, int maxWidth, Align align,
                         std::uint32_t colour = 0xFFFFFF);

  // The first character of text that the font chosen for it has no glyph for: what would be
  // drawn as an empty box.
  std::optional<char32_t> missingGlyph(const std::string& text, bool bold = false);

  // Once per drawn frame: drops the texts that were not drawn for a while, and the oldest
  // when the kept ones grow large (a resized window makes every text again at a new size).
  void endFrame();
  // Textures are made for this renderer from now on; those made before are dropped.
  void retarget(SDL_Renderer* renderer);
  Fonts& fonts() { return fonts_; }

 private:
  struct Cached {
    TextImage image;
    std::uint64_t lastDrawn = 0;
  };
  void drop();
  SDL_Renderer* renderer_;
  Fonts fonts_;
  std::unordered_map<std::string, Cached> cache_;
  std::uint64_t frame_ = 0;
  std::size_t bytes_ = 0;  // pixels kept in the textures
};

}  // namespace frontend
