#pragma once
// Level six: the scene "level6" on the second template, its tables, its clips and its six dial
// puzzles sol1 to sol6. Items 3, 4 and 5 are counted: each stands for four pieces, used one
// piece at a time.
#include "levels/template_b/level_tables.h"
#include "platform/library.h"

namespace levels::level6 {

void registerClasses(plat::Library& library);

// The level's tables, built once.
const template_b::LevelTables& tables();

// The parts of the tables, one file each.
std::vector<template_b::ViewTable> views();
std::vector<template_b::UseRule> useRules();
std::vector<template_b::PanelTable> panels();
std::vector<template_b::ClipScript> clips();
std::vector<template_b::DialSetup> dials();

}  // namespace levels::level6
