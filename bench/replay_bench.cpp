// Headless replay speed: every play script below tests/scripts run on the virtual clock, as
// game time played per wall-clock time, once with the start-up (settings, classes, manifests,
// document object) and once without it; and the whole set of scripts one after another.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/game_setup.h"
#include "app/game/runner.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

fs::path scriptDir() {
  return fs::path(PLONVIK_BENCH_TEST_DIR) / "scripts";
}

// Scripts relative to tests/scripts, in name order: NAME.1.play comes before NAME.2.play,
// which plays on the save record the first run left.
std::vector<std::string> allScripts() {
  std::vector<std::string> out;
  for (auto& e : fs::recursive_directory_iterator(scriptDir()))
    if (e.path().extension() == ".play")
      out.push_back(fs::relative(e.path(), scriptDir()).generic_string());
  std::sort(out.begin(), out.end());
  return out;
}

// The earlier runs of a script's sequence, which must be played first ("a/b.2.play" needs
// "a/b.1.play").
std::vector<std::string> earlierRuns(const std::string& script) {
  static const std::regex run(R"((.*)\.([0-9]+)\.play)");
  std::smatch m;
  std::vector<std::string> out;
  if (!std::regex_match(script, m, run)) return out;
  for (int k = 1; k < std::stoi(m[2]); ++k)
    out.push_back(m[1].str() + "." + std::to_string(k) + ".play");
  return out;
}

std::string saveName(const std::string& script) {
  static const std::regex run(R"((.*?)(\.[0-9]+)?\.play)");
  std::smatch m;
  std::string name = std::regex_match(script, m, run) ? m[1].str() : script;
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

fs::path saveRoot() {
  return fs::temp_directory_path() / "plonvik-bench-saves";
}

struct Timing {
  double startupMs = 0, replayMs = 0, totalMs = 0, gameMs = 0;
  bool ok = true;
  std::string output;
};

Timing playOne(const std::string& script) {
  Timing t;
  auto start = Clock::now();
  {
    auto rt = game::startGame({PLONVIK_DEFAULT_ASSETS, saveRoot() / saveName(script), true});
    t.startupMs = msSince(start);
    auto replayStart = Clock::now();
    game::Runner runner(*rt, [] { return game::currentLevel(); });
    std::ostringstream out, err;
    runner.setOutput(out, err);
    t.ok = runner.run(scriptDir() / script) == 0;
    t.replayMs = msSince(replayStart);
    t.gameMs = static_cast<double>(rt->clock().now());
    if (!t.ok) t.output = out.str() + err.str();
  }
  t.totalMs = msSince(start);
  return t;
}

void replay(benchmark::State& state, const std::string& script) {
  Timing sum;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(saveRoot());
    for (auto& before : earlierRuns(script)) playOne(before);
    state.ResumeTiming();
    Timing t = playOne(script);
    if (!t.ok) {
      state.SkipWithError(("script failed: " + t.output).c_str());
      return;
    }
    sum.startupMs += t.startupMs, sum.replayMs += t.replayMs, sum.totalMs += t.totalMs;
    sum.gameMs += t.gameMs;
  }
  double n = static_cast<double>(state.iterations());
  state.counters["game_s"] = sum.gameMs / n / 1000;
  state.counters["startup_ms"] = sum.startupMs / n;
  state.counters["replay_ms"] = sum.replayMs / n;
  state.counters["x_realtime_with_startup"] = sum.gameMs / sum.totalMs;
  state.counters["x_realtime_without_startup"] = sum.gameMs / sum.replayMs;
}

// Every script once, each with its own start-up, as the test command plays them.
void replayAll(benchmark::State& state) {
  auto scripts = allScripts();
  double gameMs = 0;
  for (auto _ : state) {
    fs::remove_all(saveRoot());
    for (auto& s : scripts) {
      Timing t = playOne(s);
      if (!t.ok) {
        state.SkipWithError(("script failed: " + s + ": " + t.output).c_str());
        return;
      }
      gameMs += t.gameMs;
    }
  }
  state.counters["scripts"] = static_cast<double>(scripts.size());
  state.counters["game_s"] = gameMs / static_cast<double>(state.iterations()) / 1000;
}

[[maybe_unused]] const bool registered = [] {
  for (auto& s : allScripts())
    benchmark::RegisterBenchmark(("replay/" + s).c_str(), replay, s)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("replay_all_scripts", replayAll)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
