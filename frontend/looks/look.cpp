#include "frontend/looks/look.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/json_document.h"

namespace looks {

namespace {

using json = nlohmann::json;

[[noreturn]] void fail(const std::string& field, const std::string& what) {
  throw LookError("look." + field + " " + what);
}

// A value or a list of values, one a state.
template <class T, class Read>
std::vector<T> byState(const json& j, const char* field, Read read) {
  std::vector<T> out;
  if (!j.contains(field)) return out;
  const json& v = j[field];
  if (v.is_array()) {
    if (v.empty()) fail(field, "must not be an empty list");
    for (const json& e : v) out.push_back(read(e, field));
  } else {
    out.push_back(read(v, field));
  }
  return out;
}

std::uint32_t colour(const json& v, const char* field) {
  std::string s = v.is_string() ? v.get<std::string>() : "";
  if (s.size() != 7 || s[0] != '#' ||
      s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    fail(field, "must be a colour like \"#RRGGBB\" (or a list of them, one a state)");
  return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

bool flag(const json& v, const char* field) {
  if (!v.is_boolean()) fail(field, "must be true or false (or a list, one a state)");
  return v.get<bool>();
}

double share(const json& v, const char* field) {
  if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1)
    fail(field, "must be a number from 0 to 1 (or a list, one a state)");
  return v.get<double>();
}

std::string text(const json& v, const char* field) {
  if (!v.is_string()) fail(field, "must be a text (or a list, one a state)");
  return v.get<std::string>();
}

const std::map<std::string, Glyph> kGlyphs = {
    {"none", Glyph::None},
    {"arrow-left", Glyph::ArrowLeft},
    {"arrow-right", Glyph::ArrowRight},
    {"arrow-up", Glyph::ArrowUp},
    {"arrow-down", Glyph::ArrowDown},
    {"cross", Glyph::Cross},
    {"back", Glyph::Back},
    {"tick", Glyph::Tick},
    {"lock", Glyph::Lock},
    {"star", Glyph::Star},
    {"gear", Glyph::Gear},
    {"note", Glyph::Note},
    {"key", Glyph::Key},
    {"play", Glyph::Play},
    {"home", Glyph::Home},
    {"list", Glyph::List},
    {"mute", Glyph::Mute},
};

Glyph glyph(const json& v, const char* field) {
  auto it = v.is_string() ? kGlyphs.find(v.get<std::string>()) : kGlyphs.end();
  if (it == kGlyphs.end()) {
    std::string names;
    for (auto& [name, g] : kGlyphs) names += (names.empty() ? "" : ", ") + name;
    fail(field, "must be one of " + names + " (or a list, one a state)");
  }
  return it->second;
}

// The characters of a UTF-8 text, one a state.
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

const std::set<std::string> kWords = {"shape",  "fill",   "lit",     "open",  "hinge",
                                      "symbol", "digits", "letters", "glyph", "ink",
                                      "size",   "count",  "comment"};

}  // namespace

Look parseLook(const std::string& text) {
  json j;
  try {
    j = plat::parseJson(text);
  } catch (const plat::JsonError& e) {
    throw LookError(std::string("look is ") + e.what());
  }
  if (!j.is_object()) throw LookError("look must be an object");
  for (auto& [k, v] : j.items())
    if (!kWords.count(k)) fail(k, "is not a word of the looks");
  Look l;
  if (j.contains("shape")) {
    static const std::map<std::string, Shape> shapes = {{"box", Shape::Box},
                                                        {"round", Shape::Round},
                                                        {"hand", Shape::Hand},
                                                        {"frame", Shape::Frame},
                                                        {"none", Shape::None}};
    auto it = j["shape"].is_string() ? shapes.find(j["shape"].get<std::string>()) : shapes.end();
    if (it == shapes.end()) fail("shape", "must be box, round, hand, frame or none");
    l.shape = it->second;
  }
  l.fill = byState<std::uint32_t>(j, "fill", colour);
  l.lit = byState<bool>(j, "lit", flag);
  l.open = byState<double>(j, "open", share);
  if (j.contains("hinge")) {
    static const std::map<std::string, Hinge> hinges = {{"left", Hinge::Left},
                                                        {"right", Hinge::Right},
                                                        {"top", Hinge::Top},
                                                        {"bottom", Hinge::Bottom},
                                                        {"out", Hinge::Out}};
    auto it = j["hinge"].is_string() ? hinges.find(j["hinge"].get<std::string>()) : hinges.end();
    if (it == hinges.end()) fail("hinge", "must be left, right, top, bottom or out");
    l.hinge = it->second;
  }
  int symbolWords = j.contains("symbol") + j.contains("digits") + j.contains("letters");
  if (symbolWords > 1) fail("symbol", "goes with neither digits nor letters");
  l.symbol = byState<std::string>(j, "symbol", looks::text);
  if (j.contains("digits")) {
    // {"digits": [first, count]}: state n shows the number first + n - 1.
    const json& d = j["digits"];
    if (!d.is_array() || d.size() != 2 || !d[0].is_number_integer() || !d[1].is_number_integer() ||
        d[1].get<int>() < 1 || d[1].get<int>() > 1000)
      fail("digits", "must be [first number, how many states]");
    for (int i = 0; i < d[1].get<int>(); ++i)
      l.symbol.push_back(std::to_string(d[0].get<int>() + i));
  }
  if (j.contains("letters")) {
    if (!j["letters"].is_string() || j["letters"].get<std::string>().empty())
      fail("letters", "must be a text of one character a state");
    l.symbol = characters(j["letters"].get<std::string>());
  }
  l.glyph = byState<Glyph>(j, "glyph", glyph);
  if (j.contains("count")) l.count = flag(j["count"], "count");
  if (j.contains("ink")) l.ink = colour(j["ink"], "ink");
  if (j.contains("size")) {
    if (!j["size"].is_number() || j["size"].get<double>() <= 0 || j["size"].get<double>() > 1)
      fail("size", "must be a share of the picture's height above 0, up to 1");
    l.size = j["size"].get<double>();
  }
  return l;
}

}  // namespace looks
