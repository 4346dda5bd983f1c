// The fuzz targets on a fixed-seed mutation loop, in the test command. PLONVIK_FUZZ_RUNS sets
// the inputs per target (10000 by default; a long run sets a million), PLONVIK_FUZZ_SEED the
// seed. A broken rule aborts with its message; the same seed and count replay the run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "tests/reliability/fuzz_targets.h"
#include "tests/reliability/mutator.h"

namespace fuzz {
namespace {

long long fromEnvironment(const char* name, long long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoll(v) : fallback;
}

// The game reports damaged inputs on stderr; thousands of them say nothing here.
class QuietErrors {
 public:
  QuietErrors() : kept_(std::cerr.rdbuf(nullptr)) {}
  ~QuietErrors() { std::cerr.rdbuf(kept_); }

 private:
  std::streambuf* kept_;
};

class FuzzLoop : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override { release(); }
};

TEST_P(FuzzLoop, NoInputBreaksARule) {
  const Target* target = nullptr;
  for (const Target& t : targets())
    if (GetParam() == t.name) target = &t;
  ASSERT_NE(target, nullptr);
  const long long runs = fromEnvironment("PLONVIK_FUZZ_RUNS", 10000);
  const auto seed = static_cast<std::uint64_t>(fromEnvironment("PLONVIK_FUZZ_SEED", 13));
  std::vector<std::string> seeds = target->seeds();
  ASSERT_FALSE(seeds.empty());
  const auto began = std::chrono::steady_clock::now();
  const int acceptedBefore = accepted();
  long long done = 0;
  {
    QuietErrors quiet;
    for (const std::string& s : seeds) {
      if (done >= runs) break;
      target->run(s);
      ++done;
    }
    Mutator mutator(seed ^ std::hash<std::string>{}(target->name), seeds, target->words(),
                    target->json);
    for (; done < runs; ++done) target->run(mutator.next());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << target->name << ": " << done << " inputs (" << seeds.size() << " seeds, "
            << accepted() - acceptedBefore << " accepted) in " << seconds << " s\n";
  EXPECT_EQ(done, runs);
}

// The rules hold the game to account, not the input: a script that only says the runner's words
// (echoed in the runner's report of its lines) breaks none.
TEST(FuzzRules, AScriptSayingTheRunnersWordsBreaksNoRule) {
  const char* inputs[] = {
      "tap nothere # the game threw an exception: boom\n",
      "expect text play_btn \"the game threw an exception\"\n",
      "tap the.game.threw.an.exception\n",
      "the game threw an exception\n",
  };
  QuietErrors quiet;
  for (const char* input : inputs) playScript(input);
  release();
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzLoop,
                         ::testing::Values("script", "record", "table", "manifest", "pack"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace fuzz
