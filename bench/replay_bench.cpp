// Headless replay speed: every headless play script below tests/scripts run on the virtual clock,
// as game time played per wall-clock time, once with the start-up (settings, classes, manifests,
// document object) and once without it; and the whole set of scripts one after another, in one
// process. (bench/headless_runs.cpp runs them as processes.)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/game_setup.h"
#include "app/game/runner.h"
#include "bench/headless_scripts.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

fs::path scriptDir() {
  return fs::path(PLONVIK_BENCH_TEST_DIR) / "scripts";
}

// Scripts relative to tests/scripts, in name order.
std::vector<std::string> allScripts() {
  std::vector<std::string> out;
  for (auto& p : bench::headlessScripts(scriptDir()))
    out.push_back(p.lexically_relative(scriptDir()).generic_string());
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

// This run's own save folder, so two benches on one machine never play on each other's
// records; below PLONVIK_BENCH_SAVES when it is set (bench/headless-figures puts it on a memory
// file system, so the figures measure the game and not the disk's syncs), else the temp folder.
// Removed when the bench ends.
const fs::path& saveRoot() {
  struct Root {
    fs::path path;
    Root() {
      const char* base = std::getenv("PLONVIK_BENCH_SAVES");
      path = (base && *base ? fs::path(base) : fs::temp_directory_path()) /
             ("plonvik-bench-saves-" + std::to_string(getpid()));
    }
    ~Root() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  };
  static const Root root;
  return root.path;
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

// The counters are those of the fastest run: on a busy machine the others mostly measure the
// other work on it.
void replay(benchmark::State& state, const std::string& script) {
  Timing best;
  bool first = true;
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
    if (first || t.startupMs < best.startupMs) best.startupMs = t.startupMs;
    if (first || t.replayMs < best.replayMs) best.replayMs = t.replayMs;
    if (first || t.totalMs < best.totalMs) best.totalMs = t.totalMs;
    best.gameMs = t.gameMs;
    first = false;
  }
  state.counters["game_s"] = best.gameMs / 1000;
  state.counters["startup_ms"] = best.startupMs;
  state.counters["replay_ms"] = best.replayMs;
  state.counters["x_realtime_with_startup"] = best.gameMs / best.totalMs;
  state.counters["x_realtime_without_startup"] = best.gameMs / best.replayMs;
}

// Every script once, each with its own start-up, as the test command plays them.
void replayAll(benchmark::State& state) {
  auto scripts = allScripts();
  double gameMs = 0, bestMs = 0;
  for (auto _ : state) {
    fs::remove_all(saveRoot());
    gameMs = 0;
    auto start = Clock::now();
    for (auto& s : scripts) {
      Timing t = playOne(s);
      if (!t.ok) {
        state.SkipWithError(("script failed: " + s + ": " + t.output).c_str());
        return;
      }
      gameMs += t.gameMs;
    }
    double ms = msSince(start);
    if (bestMs == 0 || ms < bestMs) bestMs = ms;
  }
  state.counters["scripts"] = static_cast<double>(scripts.size());
  state.counters["game_s"] = gameMs / 1000;
  state.counters["best_ms"] = bestMs;
}

[[maybe_unused]] const bool registered = [] {
  for (auto& s : allScripts())
    benchmark::RegisterBenchmark(("replay/" + s).c_str(), replay, s)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("replay_all_scripts", replayAll)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
