#pragma once
// Level three: the scene "level3" on the second template, its tables, its clips and its four
// dial puzzles slou1 to slou4.
#include "levels/template_b/level_tables.h"
#include "platform/library.h"

namespace levels::level3 {

void registerClasses(plat::Library& library);

// The level's tables, built once.
const template_b::LevelTables& tables();

// The parts of the tables, one file each.
std::vector<template_b::ViewTable> views();
std::vector<template_b::UseRule> useRules();
std::vector<template_b::PanelTable> panels();
std::vector<template_b::ClipScript> clips();
std::vector<template_b::DialSetup> dials();

}  // namespace levels::level3
