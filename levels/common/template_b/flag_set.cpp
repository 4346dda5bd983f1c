#include "levels/common/template_b/flag_set.h"

#include <algorithm>

namespace levels::template_b {

void FlagSet::addFamily(const std::string& stem, int from, int to, std::vector<int> skip) {
  for (int n = from; n <= to; ++n)
    if (std::find(skip.begin(), skip.end(), n) == skip.end()) add(stem + std::to_string(n));
}

void FlagSet::add(const std::string& name) {
  // An existing entry is left as it is, so adding a name twice never resets a flag.
  flags_.emplace(name, false);
}

bool* FlagSet::find(std::string_view name) {
  auto it = flags_.find(name);
  return it == flags_.end() ? nullptr : &it->second;
}

bool FlagSet::get(std::string_view name) const {
  auto it = flags_.find(name);
  return it != flags_.end() && it->second;
}

void FlagSet::set(std::string_view name) {
  if (bool* f = find(name)) *f = true;
}

std::string_view FlagSet::nameIn(std::string_view condition) {
  return !condition.empty() && condition.front() == '!' ? condition.substr(1) : condition;
}

bool FlagSet::holds(const Conditions& when) const {
  return std::all_of(when.begin(), when.end(), [this](const std::string& c) {
    bool negated = !c.empty() && c.front() == '!';
    // With th3 false, "!th3" compares false with true and holds; an unknown name behind "!" holds
    // too.
    return get(nameIn(c)) != negated;
  });
}

}  // namespace levels::template_b
