#pragma once
// A fixed-seed mutator for the fuzz loop: each input is a seed changed by a few byte-level
// edits, spliced words of its kind and pieces of other seeds, as a coverage-blind libFuzzer would.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

class Mutator {
 public:
  // json: half the inputs are changed as documents (a value replaced, removed or copied) and
  // written out again, so that more of them get past the parser.
  Mutator(std::uint64_t seed, std::vector<std::string> seeds, std::vector<std::string> words,
          bool json = false)
      : rng_(seed), seeds_(std::move(seeds)), words_(std::move(words)), json_(json) {}
  std::string next();

 private:
  std::size_t below(std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }
  void edit(std::string& s);
  bool reshape(std::string& s);

  std::mt19937_64 rng_;
  std::vector<std::string> seeds_, words_;
  bool json_ = false;
};

}  // namespace fuzz
