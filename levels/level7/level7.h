#pragma once
// Level seven: the scene "level7" on the second template's revised frame (levels seven and
// eight), its tables, the lamp puzzle `lighting` and its four dial puzzles. Item 10 is counted:
// fifteen balls, spent one by one on the ball counter. Item 11 turns the fifteen keys.
#include <string_view>
#include <vector>

#include "levels/template_b/level_tables.h"
#include "levels/template_b/scene_b.h"
#include "platform/library.h"

namespace levels::level7 {

void registerClasses(plat::Library& library);

const template_b::LevelTables& tables();

// The parts of the tables, one file each.
std::vector<template_b::ViewTable> views();
std::vector<template_b::UseRule> useRules();
std::vector<template_b::PanelTable> panels();
std::vector<template_b::ClipScript> clips();
std::vector<template_b::DialSetup> dials();

// The scene: the template on the tables, with the ball counter's two operations, which count
// rather than test flags.
class Level7 : public template_b::SceneB {
 public:
  Level7();
  int gcount = 1;  // the state of the counter `short`

  void operation(std::string_view name, plat::Clip* tapped) override;

 private:
  void counterUse(plat::Clip* target);
};

}  // namespace levels::level7
