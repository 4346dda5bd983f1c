#pragma once
// Everything a level of the first template is made of: its scene's tables, the icon classes
// of its bar, the state scripts of its clips and its puzzles. A level is these tables plus the
// few clips that behave in a way of their own.
#include <string>
#include <string_view>
#include <vector>

#include "levels/template_a/dial_puzzle.h"
#include "levels/template_a/keyboard_puzzle.h"
#include "levels/template_a/mirror_puzzle.h"
#include "levels/template_a/ordered_dial.h"
#include "levels/template_a/scene_tables.h"

namespace levels::template_a {

struct LevelTables {
  std::string scene;  // the scene class, "level1"
  SceneConfig config;
  std::string iconStem;  // the bar icons' classes: iconStem 1 .. iconStem N, N = config.items
  // The state scripts of the clips the tables script, and of bar icons with pieces of their
  // own.
  std::vector<ClipScript> clips;
  std::vector<ClipScript> icons;
  std::vector<DialSetup> dials;
  std::vector<OrderedDialSetup> orderedDials;
  std::vector<KeyboardSetup> keyboards;
  std::vector<MirrorSetup> mirrors;
};

// The script of `symbol` among scripts; null when none scripts it.
inline const ClipScript* scriptOf(const std::vector<ClipScript>& scripts, std::string_view symbol) {
  for (const auto& s : scripts)
    if (s.symbol == symbol) return &s;
  return nullptr;
}

}  // namespace levels::template_a
