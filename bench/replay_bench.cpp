// Headless replay speed: a play-through script run on the virtual clock, reported as game
// seconds played per wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/game/game_setup.h"
#include "app/game/runner.h"

namespace {

void replay(benchmark::State& state, const char* script) {
  std::filesystem::path file = std::filesystem::path(PLONVIK_BENCH_TEST_DIR) / "scripts" / script;
  if (!std::filesystem::exists(file)) {
    state.SkipWithError("script not found");
    return;
  }
  auto saves = std::filesystem::temp_directory_path() / "plonvik-bench-saves";
  double gameMs = 0, wallMs = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(saves);
    auto start = std::chrono::steady_clock::now();
    auto rt = game::startGame({PLONVIK_DEFAULT_ASSETS, saves, true});
    game::Runner runner(*rt, [] { return game::currentLevel(); });
    std::ostringstream out, err;
    runner.setOutput(out, err);
    if (runner.run(file) != 0) {
      state.SkipWithError(("script failed: " + out.str()).c_str());
      return;
    }
    gameMs += static_cast<double>(rt->clock().now());
    wallMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["game_s_per_wall_s"] = wallMs > 0 ? gameMs / wallMs : 0;
}

}  // namespace

BENCHMARK_CAPTURE(replay, startup, "shell/startup.play")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(replay, level1, "level1/playthrough.1.play")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(replay, level3, "level3/playthrough.1.play")->Unit(benchmark::kMillisecond);
