#pragma once
// Level eight, the last level: the scene "level8" on the revised frame of template B, its
// tables, its own clips and its three dial puzzles. Its end scores it and leads to the totals
// page; it unlocks nothing.
#include <vector>

#include "levels/template_b/level_tables.h"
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

}  // namespace levels::level8
