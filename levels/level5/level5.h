#pragma once
// Level five: the scene "level5" on the second template, its tables, its clips and its two
// dial puzzles solv1 (placed as puzz) and solv2.
#include "levels/template_b/level_tables.h"
#include "platform/library.h"

namespace levels::level5 {

void registerClasses(plat::Library& library);

// The level's tables, built once.
const template_b::LevelTables& tables();

// The parts of the tables, one file each.
std::vector<template_b::ViewTable> views();
std::vector<template_b::UseRule> useRules();
std::vector<template_b::PanelTable> panels();
std::vector<template_b::ClipScript> clips();
std::vector<template_b::DialSetup> dials();

}  // namespace levels::level5
