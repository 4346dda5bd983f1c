#pragma once
// The whole game in-process on a fresh save folder, for the shell's tests: start it, bring it
// to a page, tap placed objects as a player would, and write a save record beforehand. Its
// levels are the stand-in scenes, whatever real levels exist: the shell's tests end levels at
// will through them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game_harness.h"
#include "tests/shell/stand_in_level.h"

namespace shelltest {

class ShellGame : public testgame::GameHarness {
 public:
  ShellGame() : GameHarness("shell") {}

  plat::SaveRecord& record() { return rt().record("Plonvik"); }
  std::filesystem::path recordFile() const { return saveDir / "Plonvik.json"; }

  // A save record file holding `values`, the JSON of the record's "values" table.
  void writeRecord(const std::string& values) {
    std::ofstream(recordFile()) << R"({"format":1,"values":)" << values << "}";
  }

 protected:
  // The stand-in levels come last, so that they take every level's class name.
  void addClasses(plat::Library& library) override {
    shelltest::registerPlaceholderLevels(library);
  }
};

}  // namespace shelltest
