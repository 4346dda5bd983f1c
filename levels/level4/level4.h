#pragma once
// Level four: the scene "level4" on the second template, its tables, its clips and its two
// dial puzzles solution1 and solution2. Its bar pages by the following slot.
#include "levels/template_b/level_tables.h"
#include "platform/library.h"

namespace levels::level4 {

void registerClasses(plat::Library& library);

// The level's tables, built once.
const template_b::LevelTables& tables();

// The parts of the tables, one file each.
std::vector<template_b::ViewTable> views();
std::vector<template_b::UseRule> useRules();
std::vector<template_b::PanelTable> panels();
std::vector<template_b::ClipScript> clips();
std::vector<template_b::DialSetup> dials();

}  // namespace levels::level4
