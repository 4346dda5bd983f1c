// Plays the shell's play-throughs in tests/scripts/stand_in with the stand-in level scenes, which
// end a level at a tap: the pages, timers, scores and save record around a level's end stay
// testable whatever the real levels do. NAME.1.play, NAME.2.play ... run in order on one save
// folder, as separate runs of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/runner.h"
#include "shell_game.h"

namespace shelltest {
namespace {

const std::filesystem::path kScripts = PLONVIK_TEST_DIR "/scripts/stand_in";

// Each sequence's runs in order, by sequence name.
std::map<std::string, std::vector<std::filesystem::path>> sequences() {
  std::map<std::string, std::vector<std::filesystem::path>> out;
  for (auto& e : std::filesystem::directory_iterator(kScripts)) {
    if (e.path().extension() != ".play") continue;
    std::filesystem::path stem = e.path().stem();  // NAME or NAME.N
    std::string name = stem.extension().empty() ? stem.string() : stem.stem().string();
    out[name].push_back(e.path());
  }
  for (auto& [name, runs] : out) std::sort(runs.begin(), runs.end());
  return out;
}

std::vector<std::string> sequenceNames() {
  std::vector<std::string> names;
  for (auto& [name, runs] : sequences()) names.push_back(name);
  return names;
}

class StandInScripts : public ShellGame, public ::testing::WithParamInterface<std::string> {};

TEST_P(StandInScripts, PlaysThrough) {
  const auto all = sequences();
  for (const auto& file : all.at(GetParam())) {
    SCOPED_TRACE(file.filename().string());
    start();
    game::Runner runner(rt(), [] { return game::currentLevel(); });
    std::ostringstream out;
    runner.setOutput(out, out);
    EXPECT_EQ(runner.run(file), 0) << out.str();
    EXPECT_GT(runner.passed(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Shell, StandInScripts, ::testing::ValuesIn(sequenceNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace shelltest
