// The play scripts as the test command plays them: each one a process of the headless runner,
// one after another. Prints each script's wall time and peak memory, then the whole set's wall
// time and the highest peak; the best of a few rounds, as the machine may be busy.
//   plonvik_headless_runs [ROUNDS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "bench/headless_scripts.h"

namespace fs = std::filesystem;

namespace {

struct Run {
  double wallMs = 0;
  double peakMb = 0;
  bool ok = false;
};

Run runScript(const fs::path& script, const fs::path& saves) {
  std::vector<std::string> args = {PLONVIK_HEADLESS_RUNNER,
                                   "--headless",
                                   "--script",
                                   script.string(),
                                   "--save-dir",
                                   saves.string(),
                                   "--assets",
                                   PLONVIK_DEFAULT_ASSETS};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen("/dev/null", "w", stdout)) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Run r;
  if (pid < 0) return r;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return r;
  r.wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  r.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  fs::path dir = fs::path(PLONVIK_BENCH_TEST_DIR) / "scripts";
  const std::vector<fs::path> scripts = bench::headlessScripts(dir);
  fs::path saveRoot =
      fs::temp_directory_path() / ("plonvik-headless-runs-" + std::to_string(getpid()));
  const std::regex run(R"((.*?)(\.[0-9]+)?\.play)");

  std::map<fs::path, Run> best;
  double bestTotal = 0;
  for (int round = 0; round < rounds; ++round) {
    fs::remove_all(saveRoot);
    auto start = std::chrono::steady_clock::now();
    for (auto& s : scripts) {
      std::smatch m;
      std::string rel = s.lexically_relative(dir).generic_string();
      std::string saveName = std::regex_match(rel, m, run) ? m[1].str() : rel;
      std::replace(saveName.begin(), saveName.end(), '/', '_');
      Run r = runScript(s, saveRoot / saveName);
      if (!r.ok) {
        std::fprintf(stderr, "%s failed\n", rel.c_str());
        fs::remove_all(saveRoot);
        return 1;
      }
      auto& b = best[s];
      if (round == 0 || r.wallMs < b.wallMs) b.wallMs = r.wallMs;
      b.peakMb = std::max(b.peakMb, r.peakMb);
    }
    double total =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (round == 0 || total < bestTotal) bestTotal = total;
  }
  fs::remove_all(saveRoot);

  double peak = 0;
  std::printf("%-45s %10s %10s\n", "script", "wall ms", "peak MB");
  for (auto& s : scripts) {
    const Run& r = best[s];
    peak = std::max(peak, r.peakMb);
    std::printf("%-45s %10.1f %10.1f\n", s.lexically_relative(dir).generic_string().c_str(),
                r.wallMs, r.peakMb);
  }
  std::printf(
      "all %zu scripts, one process each: %.0f ms wall (best of %d); highest peak %.1f MB\n",
      scripts.size(), bestTotal, rounds, peak);
  return 0;
}
