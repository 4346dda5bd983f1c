#include "frontend/fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <stdexcept>

namespace frontend {

namespace {

// Faces SDL2_ttf draws well: outline fonts without colour bitmaps.
bool usable(FcPattern* font) {
  FcChar8* format = nullptr;
  // A pattern that does not state its format is let through; only a known other format is refused.
  if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch) {
    auto f = reinterpret_cast<const char*>(format);
    if (std::strcmp(f, "TrueType") != 0 && std::strcmp(f, "CFF") != 0) return false;
  }
  FcBool colour = FcFalse;
  if (FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour) return false;
  return true;
}

}  // namespace

Fonts::Fonts() {
  if (!FcInit()) throw std::runtime_error("fontconfig cannot start");
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

Fonts::~Fonts() {
  for (auto& [key, face] : open_)
    if (face.font) TTF_CloseFont(face.font);
  for (auto& [key, faces] : sorted_)
    for (auto& face : faces) FcCharSetDestroy(face.chars);
  TTF_Quit();
}

const std::vector<FontFace>& Fonts::candidates(const std::string& lang, const std::string& family,
                                               bool bold) {
  auto key = std::make_tuple(lang, family, bold);
  if (auto it = sorted_.find(key); it != sorted_.end()) return it->second;
  // Map nodes do not move, so this reference and the pointers faceFor() hands out survive later
  // insertions. The entry stays even if nothing is found, so an empty result is not searched for
  // again.
  auto& faces = sorted_[key];
  FcPattern* pattern = FcPatternCreate();
  if (!family.empty())
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Added after the wanted family, so it ranks as the fallback, or as the only family when none is
  // given.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  if (!lang.empty())
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  // FcFalse turns trimming off: faces that add no new characters stay in the list. faceFor() needs
  // them, since it looks for one face holding the whole text.
  FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcPattern* font = set->fonts[i];
      FcChar8* file = nullptr;
      FcCharSet* chars = nullptr;
      int index = 0;
      if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) continue;
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      if (!usable(font)) continue;
      // The file name is copied and the character set gains a reference, because both otherwise
      // belong to the font set destroyed below.
      faces.push_back({reinterpret_cast<const char*>(file), index, FcCharSetCopy(chars)});
    }
    FcFontSetDestroy(set);
  }
  FcPatternDestroy(pattern);
  return faces;
}

const FontFace* Fonts::faceFor(const std::string& lang, const std::string& family, bool bold,
                               const std::u32string& chars) {
  const FontFace* best = nullptr;
  std::size_t bestCount = 0;
  for (auto& face : candidates(lang, family, bold)) {
    std::size_t count = 0;
    for (char32_t ch : chars) count += covers(face, ch);
    // The first full match wins, so the order of preference decides. Empty text matches the first
    // face at once.
    if (count == chars.size()) return &face;
    // Only a strictly higher count replaces the best, so a tie keeps the preferred face. A
    // character that occurs twice counts twice.
    if (!best || count > bestCount) best = &face, bestCount = count;
  }
  return best;
}

bool Fonts::covers(const FontFace& face, char32_t ch) {
  return face.chars && FcCharSetHasChar(face.chars, ch);
}

TTF_Font* Fonts::open(const FontFace& face, int px) {
  auto [it, added] = open_.try_emplace(std::make_pair(face.file, face.index));
  OpenFace& f = it->second;
  if (added) {
    // A face that fails stays failed: no retry every frame.
    f.font = TTF_OpenFontIndex(face.file.c_str(), px, face.index);
    f.px = px;
  } else if (f.font && f.px != px) {
    if (TTF_SetFontSize(f.font, px) != 0) return nullptr;
    f.px = px;
  }
  return f.font;
}

}  // namespace frontend
