#pragma once
// The look of a clip class: how the window draws a clip of it, read from the class's "look" in
// the manifest. Placeholder art only, but enough for a player to tell what a thing is and what
// state it is in. The words of the vocabulary (see README.md here) combine freely; every word
// given as a list has one value per state, the last value holding for the states after it.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace looks {

struct LookError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Shape { Box, Round, Hand, Frame, None };
// Which edge a door or lid keeps when it opens; Out: a drawer, pulled towards the player.
enum class Hinge { Left, Right, Top, Bottom, Out };

// The vector glyphs: drawn as lines, so they read the same in every language.
enum class Glyph {
  None,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  Cross,
  Back,
  Tick,
  Lock,
  Star,
  Gear,
  Note,
  Key,
  Play,
  Home,
  List,
  Mute,
};

struct Look {
  Shape shape = Shape::Box;
  std::vector<std::uint32_t> fill;   // colour by state; none: the class's own colour
  std::vector<bool> lit;             // lamp: lit or dark by state
  std::vector<double> open;          // 0 closed .. 1 wide open, by state
  Hinge hinge = Hinge::Left;         // for open
  std::vector<std::string> symbol;   // a digit, letter or sign drawn large, by state
  std::vector<Glyph> glyph;          // a vector glyph, by state
  std::optional<std::uint32_t> ink;  // colour of symbols and glyphs; else black or white
  double size = 0.6;                 // symbol or glyph height as a share of the picture's
  bool count = false;                // state n shows n - 1 dots: a counter, a step of a change
};

// Reads a look from its JSON text. Throws LookError naming the field.
Look parseLook(const std::string& json);

// The value of a by-state list for a state (from 1); nullptr for an empty list.
template <class T>
const T* atState(const std::vector<T>& values, int state) {
  if (values.empty()) return nullptr;
  std::size_t i = state < 1 ? 0 : static_cast<std::size_t>(state - 1);
  return &values[std::min(i, values.size() - 1)];
}
inline std::optional<bool> litAt(const Look& l, int state) {
  if (l.lit.empty()) return std::nullopt;
  std::size_t i = state < 1 ? 0 : static_cast<std::size_t>(state - 1);
  return l.lit[std::min(i, l.lit.size() - 1)];
}

}  // namespace looks
