#include "platform/clip_class_check.h"

#include <cmath>
#include <utility>

#include "platform/json_document.h"
#include "platform/utf8.h"

namespace plat {

namespace {

// Finds the first fault; the names in its message are made only for it, as a sound class (all
// of them) is checked at every start.
struct Check {
  std::optional<std::string> fault;
  const Placement* placement = nullptr;  // whose fields are checked, with its index
  std::size_t index = 0;

  void fail(const std::string& field, const char* what) {
    if (fault) return;
    std::string at;
    if (placement) {
      at = "children[" + std::to_string(index) + "]";
      if (!placement->name.empty() && isUtf8(placement->name)) at += " '" + placement->name + "'";
      at += ".";
    }
    fault = "field '" + at + field + "': " + what;
  }
  // JSON has no spelling for NaN or infinities, and refuses a number too large for a double.
  void number(const char* field, double v) {
    if (!std::isfinite(v)) fail(field, "must be a number");
  }
  // The JSON reader takes only UTF-8 texts.
  void text(const char* field, const std::string& s) {
    if (!isUtf8(s)) fail(field, "must be a text");
  }
  // A colour is read from "#RRGGBB".
  void colour(const char* field, std::uint32_t c) {
    if (c > 0xFFFFFF) fail(field, "must be a colour like \"#RRGGBB\"");
  }
  void style(const TextStyle& s) {
    number("style.size", s.size);
    colour("style.colour", s.colour);
    if (s.align != "left" && s.align != "center" && s.align != "right")
      fail("style.align", "must be left, center or right");
  }
  void children(const ClipClass& c) {
    for (const Placement& p : c.children) {
      placement = &p;
      if (p.name.empty()) fail("name", "is missing");
      text("name", p.name);
      if (p.className.empty()) fail("class", "is missing");
      text("class", p.className);
      const std::pair<const char*, double> numbers[] = {{"x", p.x},
                                                        {"y", p.y},
                                                        {"scaleX", p.scaleX},
                                                        {"scaleY", p.scaleY},
                                                        {"rotation", p.rotation},
                                                        {"alpha", p.alpha}};
      for (auto& [field, v] : numbers) number(field, v);
      if (p.width) number("width", *p.width);
      if (p.height) number("height", *p.height);
      if (p.from < 1 || p.to > c.states || p.from > p.to) fail("on", "is outside the states");
      if (p.text) text("text", *p.text);
      if (p.style) style(*p.style);
      if (fault) return;
      ++index;
    }
    placement = nullptr;
  }
};

}  // namespace

std::optional<std::string> clipClassFault(const ClipClass& c) {
  if (!isUtf8(c.name)) return "the name must be a text";
  Check check;
  if (c.states < 1) check.fail("states", "must be at least 1");
  for (auto& [label, state] : c.labels) {
    check.text("labels", label);
    if (state < 1 || state > c.states) check.fail("labels", "must be a state number of the clip");
  }
  for (double v : {c.width, c.height}) check.number("size", v);
  for (double v : {c.originX, c.originY}) check.number("origin", v);
  if (c.colour) check.colour("colour", *c.colour);
  if (c.mask)
    for (double v : {c.mask->x, c.mask->y, c.mask->w, c.mask->h}) check.number("mask", v);
  check.style(c.style);
  check.text("text", c.text);
  if (!c.look.empty() && !isJsonObject(c.look)) check.fail("look", "must be an object");
  check.children(c);
  return check.fault;
}

}  // namespace plat
