#pragma once
// The installed fonts, found through fontconfig per language and opened with SDL2_ttf: each
// face once, set to the pixel size the text asks for when it is used (a CJK face opened anew
// at every size a resized window asks for would cost megabytes each time).
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

struct _FcCharSet;

namespace frontend {

// One face on disk (a collection file holds several, told apart by index).
struct FontFace {
  std::string file;
  int index = 0;
  _FcCharSet* chars = nullptr;  // the characters it has glyphs for
};

class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The face that best holds every one of chars: the first face of the preferred family, else
  // of the language, else any installed face, that has them all (or, failing that, the most of
  // them). lang is a fontconfig language ("ar", "ja") or empty; family may be empty. nullptr
  // only when no usable font is installed at all.
  const FontFace* faceFor(const std::string& lang, const std::string& family, bool bold,
                          const std::u32string& chars);
  static bool covers(const FontFace& face, char32_t ch);
  // The face, set to px pixels per em until the next open() of it at another size; nullptr
  // when the file cannot be read. Fonts from open() stay valid as long as this object.
  TTF_Font* open(const FontFace& face, int px);

 private:
  const std::vector<FontFace>& candidates(const std::string& lang, const std::string& family,
                                          bool bold);

  std::map<std::tuple<std::string, std::string, bool>, std::vector<FontFace>> sorted_;
  struct OpenFace {
    TTF_Font* font = nullptr;
    int px = 0;
  };
  std::map<std::pair<std::string, int>, OpenFace> open_;
};

}  // namespace frontend
