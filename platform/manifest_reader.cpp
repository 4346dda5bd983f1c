// A manifest file's JSON read field by field into clip classes, every fault named with its
// file, clip and field.
#include "platform/manifest_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/bounded_file.h"
#include "platform/json_document.h"
#include "platform/library.h"

namespace plat {

using nlohmann::json;

namespace {

// A whole number that fits an int; nothing for anything else.
std::optional<int> wholeNumber(const json& v) {
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(i);
  }
  return std::nullopt;
}

struct Reader {
  std::string file, clip;
  std::string at;  // where the fields read sit inside the clip: "", "children[2] 'door'.", ...
  [[noreturn]] void fail(const std::string& field, const std::string& what) const {
    throw ManifestError(file + ": clip '" + clip + "', field '" + at + field + "': " + what);
  }
  double number(const json& j, const char* key, double def) const {
    if (!j.contains(key)) return def;
    if (!j[key].is_number()) fail(key, "must be a number");
    return j[key].get<double>();
  }
  int integer(const json& j, const char* key, int def) const {
    if (!j.contains(key)) return def;
    auto v = wholeNumber(j[key]);
    if (!v) fail(key, "must be a whole number");
    return *v;
  }
  bool boolean(const json& j, const char* key, bool def) const {
    if (!j.contains(key)) return def;
    if (!j[key].is_boolean()) fail(key, "must be true or false");
    return j[key].get<bool>();
  }
  std::string text(const json& j, const char* key, const std::string& def) const {
    if (!j.contains(key)) return def;
    if (!j[key].is_string()) fail(key, "must be a text");
    return j[key].get<std::string>();
  }
  std::uint32_t colour(const json& j, const char* key) const {
    std::string s = text(j, key, "");
    if (s.size() != 7 || s[0] != '#' ||
        !std::all_of(s.begin() + 1, s.end(), [](unsigned char ch) { return std::isxdigit(ch); }))
      fail(key, "must be a colour like \"#RRGGBB\"");
    return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
  }
  TextStyle style(const json& j, TextStyle s) const {
    Reader rd = *this;
    rd.at += "style.";
    return rd.styleFields(j, s);
  }
  TextStyle styleFields(const json& j, TextStyle s) const {
    s.size = number(j, "size", s.size);
    if (j.contains("colour")) s.colour = colour(j, "colour");
    s.align = text(j, "align", s.align);
    if (s.align != "left" && s.align != "center" && s.align != "right")
      fail("align", "must be left, center or right");
    s.bold = boolean(j, "bold", s.bold);
    return s;
  }
  Rect rect(const json& j, const char* key) const {
    const json& r = j[key];
    if (!r.is_array() || r.size() != 4 ||
        !std::all_of(r.begin(), r.end(), [](const json& v) { return v.is_number(); }))
      fail(key, "must be [x, y, width, height]");
    return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
  }
};

const std::set<std::string> kClassKeys = {"states", "labels",   "plays",   "loops", "size",
                                          "origin", "hit",      "colour",  "mask",  "text",
                                          "style",  "children", "comment", "look"};
const std::set<std::string> kChildKeys = {
    "name", "class", "x",  "y",     "scaleX", "scaleY", "rotation", "alpha", "visible",
    "from", "to",    "on", "width", "height", "text",   "style",    "state", "comment"};

ClipClass readClass(Reader& rd, const std::string& name, const json& j) {
  rd.clip = name;
  if (!j.is_object()) rd.fail("", "must be an object");
  for (auto& [k, v] : j.items())
    if (!kClassKeys.count(k)) rd.fail(k, "is not a clip field");
  ClipClass c;
  c.name = name;
  c.file = rd.file;
  c.states = rd.integer(j, "states", 1);
  if (c.states < 1) rd.fail("states", "must be at least 1");
  if (j.contains("labels")) {
    if (!j["labels"].is_object()) rd.fail("labels", "must map label to state number");
    for (auto& [label, s] : j["labels"].items()) {
      auto n = wholeNumber(s);
      if (!n || *n < 1 || *n > c.states)
        rd.fail("labels." + label, "must be a state number from 1 to " + std::to_string(c.states));
      c.labels[label] = *n;
    }
  }
  c.plays = rd.boolean(j, "plays", false);
  c.loops = rd.boolean(j, "loops", true);
  if (j.contains("size")) {
    const json& s = j["size"];
    if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number())
      rd.fail("size", "must be [width, height]");
    c.width = s[0].get<double>(), c.height = s[1].get<double>();
  }
  if (j.contains("origin")) {
    const json& s = j["origin"];
    if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number())
      rd.fail("origin", "must be [x, y]");
    c.originX = s[0].get<double>(), c.originY = s[1].get<double>();
  }
  c.hit = rd.boolean(j, "hit", true);
  if (j.contains("colour")) c.colour = rd.colour(j, "colour");
  if (j.contains("mask")) c.mask = rd.rect(j, "mask");
  if (j.contains("text")) {
    c.isText = true;
    c.text = rd.text(j, "text", "");
  }
  if (j.contains("style")) {
    c.isText = true;
    if (!j["style"].is_object()) rd.fail("style", "must be an object");
    c.style = rd.style(j["style"], c.style);
  }
  if (j.contains("look")) {
    // How the window draws the class; only the window reads it (frontend/looks).
    if (!j["look"].is_object()) rd.fail("look", "must be an object");
    c.look = j["look"].dump();
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) rd.fail("children", "must be a list");
    int index = 0;
    for (const json& cj : j["children"]) {
      std::string where = "children[" + std::to_string(index++) + "]";
      if (!cj.is_object()) rd.fail(where, "must be an object");
      // Field names in messages say which placement they belong to.
      rd.at = where + ".";
      Placement p;
      p.name = rd.text(cj, "name", "");
      if (p.name.empty()) rd.fail("name", "is missing");
      rd.at = where + " '" + p.name + "'.";
      for (auto& [k, v] : cj.items())
        if (!kChildKeys.count(k)) rd.fail(k, "is not a placement field");
      p.className = rd.text(cj, "class", "");
      if (p.className.empty()) rd.fail("class", "is missing");
      p.x = rd.number(cj, "x", 0), p.y = rd.number(cj, "y", 0);
      p.scaleX = rd.number(cj, "scaleX", 1), p.scaleY = rd.number(cj, "scaleY", 1);
      p.rotation = rd.number(cj, "rotation", 0), p.alpha = rd.number(cj, "alpha", 1);
      p.visible = rd.boolean(cj, "visible", true);
      p.from = 1, p.to = c.states;
      if (cj.contains("on")) {
        // "on": a state number, a label, or [from, to] with numbers or labels.
        auto stateOf = [&](const json& v) -> int {
          if (auto n = wholeNumber(v)) return *n;
          if (v.is_string()) {
            auto s = c.stateOf(v.get<std::string>());
            if (!s) rd.fail("on", "unknown label '" + v.get<std::string>() + "'");
            return *s;
          }
          rd.fail("on", "must be a state number, a label or [from, to]");
        };
        const json& on = cj["on"];
        if (on.is_array()) {
          if (on.size() != 2) rd.fail("on", "must be [from, to]");
          p.from = stateOf(on[0]), p.to = stateOf(on[1]);
        } else {
          p.from = p.to = stateOf(on);
        }
      }
      p.from = rd.integer(cj, "from", p.from), p.to = rd.integer(cj, "to", p.to);
      if (p.from < 1 || p.to > c.states || p.from > p.to)
        rd.fail("on", "span " + std::to_string(p.from) + ".." + std::to_string(p.to) +
                          " is outside states 1.." + std::to_string(c.states));
      if (cj.contains("width")) p.width = rd.number(cj, "width", 0);
      if (cj.contains("height")) p.height = rd.number(cj, "height", 0);
      if (cj.contains("text")) p.text = rd.text(cj, "text", "");
      if (cj.contains("style")) {
        if (!cj["style"].is_object()) rd.fail("style", "must be an object");
        p.style = rd.style(cj["style"], TextStyle{});
      }
      if (cj.contains("state")) p.state = rd.integer(cj, "state", 1);
      c.children.push_back(std::move(p));
      rd.at.clear();
    }
  }
  return c;
}

}  // namespace

void readManifest(const std::filesystem::path& file, const std::function<void(ClipClass)>& take) {
  Reader rd{file.string(), "", ""};
  FileRead read = readBoundedFile(file, kManifestMaxBytes);
  if (!read.ok()) throw ManifestError(file.string() + ": cannot be read (" + read.why() + ")");
  json doc;
  try {
    doc = parseJson(read.bytes);
  } catch (const JsonError& e) {
    throw ManifestError(file.string() + ": " + e.what());
  }
  if (!doc.is_object() || !doc.contains("classes") || !doc["classes"].is_object())
    throw ManifestError(file.string() + ": must be an object with \"classes\"");
  for (auto& [name, cj] : doc["classes"].items()) take(readClass(rd, name, cj));
}

}  // namespace plat
