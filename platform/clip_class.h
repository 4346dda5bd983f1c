#pragma once
// A library clip class as the manifest describes it: its states, labels and the children
// placed on spans of its states.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/text_style.h"

namespace plat {

// One child placed over one span of its parent's states. Entering a state inside the span
// from outside it creates the child afresh; moving within the span keeps the same object.
struct Placement {
  std::string name;
  std::string className;
  int from = 1, to = 1;  // inclusive span of the parent's states
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  std::optional<double> width, height;  // overrides the class size
  std::optional<std::string> text;      // initial text of a text field
  std::optional<TextStyle> style;       // text style of a text field
  std::optional<int> state;             // state to show instead of 1 (a placed keyframe)
  // Not data: what the library found for className, valid in the generation of its tables it
  // was found in (see Library::create).
  struct Made {
    const void* maker = nullptr;
    std::uint64_t generation = 0;
  };
  mutable Made made;
};

struct ClipClass {
  std::string name;
  std::string file;  // the manifest file it came from, for messages
  int states = 1;
  std::map<std::string, int> labels;  // label -> state number, case-sensitive
  bool plays = false;                 // plays on from state 1 when created
  bool loops = true;                  // a playing clip wraps from its last state to state 1
  double width = 0, height = 0;       // own picture, placed at (originX, originY)
  double originX = 0, originY = 0;
  bool hit = true;                      // the picture takes pointer events
  std::optional<std::uint32_t> colour;  // placeholder tint; derived from the name when absent
  std::optional<Rect> mask;             // children outside are neither drawn nor tappable
  bool isText = false;                  // a text field: its text is drawn in the picture's box
  TextStyle style;                      // default style of a text field
  std::string text;                     // default text of a text field
  std::vector<Placement> children;      // in drawing order, bottom first
  std::string look;  // the window's look of the class, as JSON text; empty: a plain box

  std::optional<int> stateOf(const std::string& label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
  }
  std::string labelOf(int state) const {
    for (auto& [l, s] : labels)
      if (s == state) return l;
    return "";
  }
};

}  // namespace plat
