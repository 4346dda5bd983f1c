#include "frontend/text.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace frontend {

Align alignOf(const std::string& name) {
  if (name == "left") return Align::Left;
  if (name == "right") return Align::Right;
  return Align::Center;
}

namespace {

// One stretch of a line drawn with one font in one direction, shaped as a whole.
struct Piece {
  const FontFace* face = nullptr;
  TTF_Font* font = nullptr;
  UScriptCode script = USCRIPT_LATIN;
  bool rtl = false;
  std::u32string chars;  // logical order
  std::string utf8;
  int w = 0;
};

struct Line {
  std::vector<Piece> pieces;  // left to right on screen
  int w = 0, ascent = 0, descent = 0;
};

struct BidiCloser {
  void operator()(UBiDi* b) const { ubidi_close(b); }
};
using Bidi = std::unique_ptr<UBiDi, BidiCloser>;

// Characters with no glyph of their own: spaces, controls, joiners and direction marks.
bool ignorable(UChar32 c) {
  return u_isUWhiteSpace(c) || u_iscntrl(c) || u_charType(c) == U_FORMAT_CHAR;
}

// True for all the mark categories (nonspacing, spacing and enclosing), such as accents and vowel
// signs, which must share a font with their base letter to be shaped with it.
bool isMark(UChar32 c) {
  return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // For example U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Broken UTF-8 turns into replacement characters rather than into nothing.
std::u16string toUtf16(const std::string& text) {
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = 0;
  // This call has no buffer and only measures. ICU reports that as an overflow error, so err must
  // be cleared before the second call, which would otherwise return at once.
  u_strFromUTF8WithSub(nullptr, 0, &len, text.data(), static_cast<int32_t>(text.size()), 0xFFFD,
                       nullptr, &err);
  std::u16string out(static_cast<std::size_t>(len), u'\0');
  err = U_ZERO_ERROR;
  u_strFromUTF8WithSub(out.data(), len, &len, text.data(), static_cast<int32_t>(text.size()),
                       0xFFFD, nullptr, &err);
  // The buffer has no room for ICU's terminating zero, but that is a warning and not a failure, so
  // it passes here.
  if (U_FAILURE(err)) return u"";
  return out;
}

// Han characters look different in Japanese, Korean and Chinese: the kana or hangul around
// them tell which one the text is.
std::string cjkLanguageOf(const std::u16string& text) {
  bool kana = false, hangul = false;
  for (int32_t i = 0, n = static_cast<int32_t>(text.size()); i < n;) {
    UChar32 c;
    U16_NEXT(text.data(), i, n, c);
    UErrorCode err = U_ZERO_ERROR;
    UScriptCode sc = uscript_getScript(c, &err);
    kana |= sc == USCRIPT_HIRAGANA || sc == USCRIPT_KATAKANA;
    hangul |= sc == USCRIPT_HANGUL;
  }
  // Kana anywhere settles it, even beside hangul. A text with neither counts as Chinese, which
  // does no harm to other scripts because fontOf() looks at this answer only for Han.
  return kana ? "ja" : hangul ? "ko" : "zh-cn";
}

struct ScriptFont {
  std::string lang, family;  // the family where fontconfig's own choice for the language is weak
};

// Kana and hangul name their own font; only Han needs cjk to choose between the three. A script
// without a case gives no language and no family, so the characters passed along with them are
// what is left to choose a face by.
ScriptFont fontOf(UScriptCode sc, const std::string& cjk) {
  switch (sc) {
    case USCRIPT_LATIN:
      return {"en", ""};
    case USCRIPT_CYRILLIC:
      return {"ru", ""};
    case USCRIPT_GREEK:
      return {"el", ""};
    case USCRIPT_ARABIC:
      return {"ar", "Noto Sans Arabic"};
    case USCRIPT_HEBREW:
      return {"he", "Noto Sans Hebrew"};
    case USCRIPT_DEVANAGARI:
      return {"hi", "Noto Sans Devanagari"};
    case USCRIPT_THAI:
      return {"th", "Noto Sans Thai"};
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
      return {"ja", "Noto Sans CJK JP"};
    case USCRIPT_HANGUL:
      return {"ko", "Noto Sans CJK KR"};
    case USCRIPT_HAN:
      if (cjk == "ja") return {"ja", "Noto Sans CJK JP"};
      if (cjk == "ko") return {"ko", "Noto Sans CJK KR"};
      return {"zh-cn", "Noto Sans CJK SC"};
    default:
      return {"", ""};
  }
}

// Sets the font up for one piece: HarfBuzz shapes by the font's direction and script.
void prepare(TTF_Font* font, const Piece& p) {
  // These settings stay on the font until the next call, and pieces may share a font, so call this
  // right before each measuring or drawing.
  TTF_SetFontDirection(font, p.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, uscript_getShortName(p.script));
}

// Holds the settings common to all paragraphs of one text. paragraph() tries out line ends, line()
// puts one line's runs in display order, addRun() cuts a run by script and measures the pieces,
// and addScriptRun() cuts by font.
class Shaper {
 public:
  Shaper(Fonts& fonts, int px, bool bold, std::string cjk)
      : fonts_(fonts), px_(px), bold_(bold), cjk_(std::move(cjk)) {}

  // The lines of one paragraph, broken to fit maxWidth pixels (0: one line).
  void paragraph(const std::u16string& p, int maxWidth, std::vector<Line>& out) {
    auto n = static_cast<int32_t>(p.size());
    // A blank paragraph still gives a line, so that it keeps its height in the image.
    if (n == 0) {
      out.push_back(line(p, nullptr, 0, 0));
      return;
    }
    UErrorCode err = U_ZERO_ERROR;
    Bidi bidi(ubidi_openSized(n, 0, &err));
    // The first strongly directed character sets the paragraph's direction, left to right if there
    // is none. ICU keeps a pointer to the characters and does not copy them, so p must stay
    // unchanged while bidi is in use.
    ubidi_setPara(bidi.get(), p.data(), n, UBIDI_DEFAULT_LTR, nullptr, &err);
    UBiDi* para = U_SUCCESS(err) ? bidi.get() : nullptr;
    // Spaces at the end of a line are neither measured nor drawn, so a space before a break cannot
    // push a word onto the next line. One UTF-16 unit at a time is enough, as no white space
    // character needs a surrogate pair.
    auto trimmed = [&](int32_t s, int32_t e) {
      while (e > s && u_isUWhiteSpace(p[e - 1])) --e;
      return e;
    };
    UBreakIterator* breaks = nullptr;
    if (maxWidth > 0) {
      err = U_ZERO_ERROR;
      breaks = ubrk_open(UBRK_LINE, "", p.data(), n, &err);
      if (U_FAILURE(err)) breaks = nullptr;
    }
    // Without a width limit, or if ICU gives no break iterator, the paragraph stays on one line.
    if (!breaks) {
      out.push_back(line(p, para, 0, trimmed(0, n)));
      return;
    }
    // Greedy: each line takes as many break-separated segments as fit; a segment wider than
    // the box gets a line of its own.
    int32_t start = 0, fitEnd = -1;
    Line fit;
    for (int32_t b = ubrk_following(breaks, 0); b != UBRK_DONE;) {
      // The whole line is shaped anew for each possible end, because joining and reordering can
      // change the width of what came before.
      Line candidate = line(p, para, start, trimmed(start, b));
      if (candidate.w <= maxWidth) {
        fitEnd = b, fit = std::move(candidate);
        b = ubrk_next(breaks);
      } else if (fitEnd < 0) {
        // A single segment is already too wide, so it goes out as it is and the next line starts
        // after it.
        out.push_back(std::move(candidate));
        start = b;
        b = ubrk_next(breaks);
      } else {
        // The line is closed at the last end that fitted, and b stays put to be tried again from
        // the new start. With segments 40 wide and maxWidth 100, ends 1 and 2 fit (40, 80) and end
        // 3 does not (120): the first two go out, then segment 3 is tried alone and fits.
        out.push_back(std::move(fit));
        start = fitEnd, fitEnd = -1;
      }
    }
    // Writes out the line still open at the end; there is none if the last segment was too wide
    // and went out by itself.
    if (fitEnd >= 0) out.push_back(std::move(fit));
    ubrk_close(breaks);
  }

 private:
  // [start, end) of the paragraph, its runs in display order.
  Line line(const std::u16string& p, UBiDi* para, int32_t start, int32_t end) {
    Line ln;
    UErrorCode err = U_ZERO_ERROR;
    Bidi bidi(para && end > start ? ubidi_openSized(end - start, 0, &err) : nullptr);
    if (bidi) ubidi_setLine(para, start, end, bidi.get(), &err);
    int32_t runs = bidi && U_SUCCESS(err) ? ubidi_countRuns(bidi.get(), &err) : -1;
    // With no bidi data, an empty range or an ICU error, the range is taken as one left-to-right
    // run.
    if (runs < 0 || U_FAILURE(err)) {
      addRun(p, start, end, false, ln.pieces);
    } else {
      for (int32_t i = 0; i < runs; ++i) {
        int32_t from = 0, len = 0;
        UBiDiDirection dir = ubidi_getVisualRun(bidi.get(), i, &from, &len);
        // ICU counts the run's position from the start of the line, not of the paragraph, so start
        // is added.
        addRun(p, start + from, start + from + len, dir == UBIDI_RTL, ln.pieces);
      }
    }
    for (auto& piece : ln.pieces) {
      // A piece without a font takes no room, and paint() passes over it as well.
      if (!piece.font) continue;
      ln.w += piece.w;
      ln.ascent = std::max(ln.ascent, TTF_FontAscent(piece.font));
      // SDL_ttf gives the descent as a negative number. Ascent and descent are maximised apart so
      // that fonts of different heights can share one baseline.
      ln.descent = std::max(ln.descent, -TTF_FontDescent(piece.font));
    }
    if (ln.ascent + ln.descent == 0) {  // an empty line is as tall as a line of plain text
      if (const FontFace* face = fonts_.faceFor("en", "", bold_, U"x"))
        if (TTF_Font* font = fonts_.open(*face, px_)) {
          ln.ascent = TTF_FontAscent(font);
          ln.descent = -TTF_FontDescent(font);
        }
    }
    return ln;
  }

  // One direction run: cut by script, then by the font that has the glyphs.
  void addRun(const std::u16string& p, int32_t start, int32_t end, bool rtl,
              std::vector<Piece>& out) {
    std::vector<UChar32> cps;
    std::vector<UScriptCode> scripts;
    for (int32_t i = start; i < end;) {
      UChar32 c;
      // Joins surrogate pairs and moves i past what it read.
      U16_NEXT(p.data(), i, end, c);
      UErrorCode err = U_ZERO_ERROR;
      cps.push_back(c);
      scripts.push_back(uscript_getScript(c, &err));
    }
    // Spaces, digits, punctuation and marks go with the script of the text around them.
    auto neutral = [](UScriptCode s) { return s == USCRIPT_COMMON || s == USCRIPT_INHERITED; };
    // Two passes: neutral characters take the script before them, then those at the start take the
    // first real script. In a run of "1. ", Cyrillic letters, ", " and Latin letters, the comma
    // and space become Cyrillic in the first pass and the leading "1. " in the second. A run of
    // digits alone counts as Latin.
    UScriptCode last = USCRIPT_INVALID_CODE;
    for (auto& s : scripts) {
      if (!neutral(s))
        last = s;
      else if (last != USCRIPT_INVALID_CODE)
        s = last;
    }
    auto firstReal =
        std::find_if(scripts.begin(), scripts.end(), [&](auto s) { return !neutral(s); });
    UScriptCode lead = firstReal == scripts.end() ? USCRIPT_LATIN : *firstReal;
    for (auto& s : scripts)
      if (neutral(s)) s = lead;

    std::vector<Piece> pieces;
    for (std::size_t a = 0; a < cps.size();) {
      std::size_t b = a;
      while (b < cps.size() && scripts[b] == scripts[a]) ++b;
      addScriptRun(cps, a, b, scripts[a], rtl, pieces);
      a = b;
    }
    // The pieces were cut in logical order, but the first one read in a right-to-left run stands
    // rightmost. The characters inside a piece stay in logical order, as HarfBuzz turns them
    // itself.
    if (rtl) std::reverse(pieces.begin(), pieces.end());
    for (auto& piece : pieces) {
      for (char32_t c : piece.chars) appendUtf8(piece.utf8, c);
      piece.font = piece.face ? fonts_.open(*piece.face, px_) : nullptr;
      if (piece.font) {
        prepare(piece.font, piece);
        int h = 0;
        // A piece that cannot be measured counts as having no width, and the line goes on.
        if (TTF_SizeUTF8(piece.font, piece.utf8.c_str(), &piece.w, &h) != 0) piece.w = 0;
      }
      out.push_back(std::move(piece));
    }
  }

  void addScriptRun(const std::vector<UChar32>& cps, std::size_t a, std::size_t b,
                    UScriptCode script, bool rtl, std::vector<Piece>& out) {
    // Spaces, controls and joiners are left out, so a character that needs no glyph cannot sway
    // the choice of face.
    std::u32string needed;
    for (std::size_t i = a; i < b; ++i)
      if (!ignorable(cps[i])) needed += static_cast<char32_t>(cps[i]);
    ScriptFont sf = fontOf(script, cjk_);
    const FontFace* primary = fonts_.faceFor(sf.lang, sf.family, bold_, needed);
    Piece* current = nullptr;
    for (std::size_t i = a; i < b; ++i) {
      UChar32 c = cps[i];
      const FontFace* face = primary;
      if (current && (ignorable(c) || isMark(c))) {
        face = current->face;  // spaces and marks stay with the letters they sit between
      } else if (primary && !ignorable(c) && !Fonts::covers(*primary, c)) {
        // Only a character the main face lacks gets a face of its own; the next letter goes back
        // to the main one. A letter missing in the middle of a word thus makes three pieces.
        face = fonts_.faceFor("", "", bold_, std::u32string(1, static_cast<char32_t>(c)));
      }
      if (!current || face != current->face) {
        out.push_back(Piece{face, nullptr, script, rtl, {}, {}, 0});
        // Taken afresh after each push_back, which may move the vector's elements. It starts as
        // null for each script run, so pieces of different scripts are never joined even when they
        // share a face.
        current = &out.back();
      }
      current->chars += static_cast<char32_t>(c);
    }
  }

  Fonts& fonts_;
  int px_;
  bool bold_;
  std::string cjk_;
};

// Paragraphs end at CR LF, CR or LF; tabs show as spaces.
std::vector<std::u16string> paragraphs(const std::string& text) {
  std::u16string all = toUtf16(text);
  // Starts with one paragraph, so a text ending in a line break gives an empty last one: "a\n"
  // makes "a" and "".
  std::vector<std::u16string> out(1);
  for (std::size_t i = 0; i < all.size(); ++i) {
    char16_t c = all[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n') ++i;
      out.emplace_back();
    } else {
      out.back() += c == u'\t' ? u' ' : c;
    }
  }
  return out;
}

std::vector<Line> layOut(Fonts& fonts, const std::string& text, int px, bool bold, int maxWidth) {
  auto paras = paragraphs(text);
  std::u16string all;
  // The language is judged over the whole text, so a paragraph of Han alone follows the kana in
  // another paragraph.
  for (auto& p : paras) all += p;
  Shaper shaper(fonts, px, bold, cjkLanguageOf(all));
  std::vector<Line> lines;
  for (auto& p : paras) shaper.paragraph(p, maxWidth, lines);
  return lines;
}

// Glyphs over clear pixels of their own colour, so that blending their edges keeps it.
SDL_Surface* paint(Fonts& fonts, int px, const std::vector<Line>& lines, Align align,
                   std::uint32_t colour) {
  int w = 0, h = 0;
  for (auto& ln : lines) w = std::max(w, ln.w), h += ln.ascent + ln.descent;
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!image) return nullptr;
  SDL_FillRect(image, nullptr, colour & 0xFFFFFF);
  SDL_Color ink{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                static_cast<Uint8>(colour), 255};
  int y = 0;
  for (auto& ln : lines) {
    int x = align == Align::Left ? 0 : align == Align::Right ? w - ln.w : (w - ln.w) / 2;
    for (auto& piece : ln.pieces) {
      // The face is shared by every size: set to this text's again.
      if (!piece.font || piece.utf8.empty() || !fonts.open(*piece.face, px)) continue;
      prepare(piece.font, piece);
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.font, piece.utf8.c_str(), ink);
      if (glyphs) {
        SDL_Rect at{x, y + ln.ascent - TTF_FontAscent(piece.font), glyphs->w, glyphs->h};
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(glyphs, nullptr, image, &at);
        SDL_FreeSurface(glyphs);
      }
      x += piece.w;
    }
    y += ln.ascent + ln.descent;
  }
  return image;
}

// Texts drawn within this many frames stay cached, up to this many bytes of pixels.
constexpr std::uint64_t kKeepFrames = 120;
constexpr std::size_t kKeepBytes = 16u << 20;

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

TextRenderer::~TextRenderer() {
  drop();
}

void TextRenderer::drop() {
  for (auto& [key, entry] : cache_)
    if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
  cache_.clear();
  bytes_ = 0;
}

void TextRenderer::retarget(SDL_Renderer* renderer) {
  drop();
  renderer_ = renderer;
}

const TextImage* TextRenderer::image(const std::string& text, int px, bool bold, int maxWidth,
                                     Align align, std::uint32_t colour) {
  if (text.empty() || px <= 0) return nullptr;
  std::string key = std::to_string(px) + (bold ? "b" : "r") + std::to_string(maxWidth) +
                    static_cast<char>('0' + static_cast<int>(align)) +
                    std::to_string(colour & 0xFFFFFF) + '|' + text;
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    Cached entry;
    if (SDL_Surface* surface =
            paint(fonts_, px, layOut(fonts_, text, px, bold, maxWidth), align, colour)) {
      entry.image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.image.w = surface->w, entry.image.h = surface->h;
      bytes_ += static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
      SDL_FreeSurface(surface);
      if (entry.image.texture) SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
    }
    it = cache_.emplace(std::move(key), entry).first;
  }
  it->second.lastDrawn = frame_;
  return it->second.image.texture ? &it->second.image : nullptr;
}

// Uses the same layout as drawing, so it judges the face each character would really get. Both the
// face's coverage and the opened font must have the character.
std::optional<char32_t> TextRenderer::missingGlyph(const std::string& text, bool bold) {
  for (auto& ln : layOut(fonts_, text, 24, bold, 0))
    for (auto& piece : ln.pieces)
      for (char32_t c : piece.chars) {
        if (ignorable(static_cast<UChar32>(c))) continue;
        if (!piece.face || !piece.font || !Fonts::covers(*piece.face, c) ||
            !TTF_GlyphIsProvided32(piece.font, c))
          return c;
      }
  return std::nullopt;
}

void TextRenderer::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0 && bytes_ <= kKeepBytes) return;
  // Old ones first; when that is not enough, all but this frame's.
  for (std::uint64_t keep : {kKeepFrames, std::uint64_t{1}}) {
    for (auto it = cache_.begin(); it != cache_.end();) {
      if (it->second.lastDrawn + keep < frame_) {
        auto& image = it->second.image;
        if (image.texture) SDL_DestroyTexture(image.texture);
        bytes_ -= std::min(bytes_, static_cast<std::size_t>(image.w) * image.h * 4);
        it = cache_.erase(it);
      } else {
        ++it;
      }
    }
    if (bytes_ <= kKeepBytes) break;
  }
}

}  // namespace frontend
