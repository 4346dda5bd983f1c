#pragma once
// Level eight, the last level: the scene "level8" on the revised frame of template B, its
// tables, its own clips and its three dial puzzles. Its end scores it and leads to the totals
// page; it unlocks nothing.
#include <string>
#include <string_view>
#include <vector>

#include "levels/level8/scene_port.h"
#include "levels/template_b/level_tables.h"
#include "levels/template_b/scene_b.h"
#include "platform/library.h"

namespace levels::level8 {

void registerClasses(plat::Library& library);

// The level's tables, built once.
const template_b::LevelTables& tables();

// The parts of the tables, one file each.
std::vector<template_b::ViewTable> views();
std::vector<template_b::UseRule> useRules();
std::vector<template_b::PanelTable> panels();
std::vector<template_b::ClipScript> clips();
std::vector<template_b::DialSetup> dials();

// The scene: the template's, offering the level's own clips what they ask of it.
class Level8 : public template_b::SceneB, public ScenePort {
 public:
  Level8();
  bool flag(std::string_view name) const override { return flags.get(name); }
  void setFlag(std::string_view name) override { flags.set(name); }
  plat::Clip* part(std::string_view name) override { return child(name); }
  void changeView(const std::string& label) override { SceneB::changeView(label); }
  void removeAfterPuzzle(std::string_view name) override { runClueRemoval(name); }
  void askAdvert() override { askForAdvert(); }
};

}  // namespace levels::level8
