#pragma once
// The installed fonts, found through fontconfig per language and opened with SDL2_ttf at the
// pixel sizes the text asks for.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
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
  // The face opened at px pixels per em; nullptr when the file cannot be read.
  TTF_Font* open(const FontFace& face, int px);
  // Closes the open faces when there are many (sizes change while clips scale). Fonts from
  // open() stay valid until then.
  void trim();

 private:
  const std::vector<FontFace>& candidates(const std::string& lang, const std::string& family,
                                          bool bold);

  std::map<std::tuple<std::string, std::string, bool>, std::vector<FontFace>> sorted_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
};

}  // namespace frontend
