#include "levels/common/flag_store.h"

#include <algorithm>

namespace levels::kit {

bool* FlagStore::create(const std::string& name) {
  if (bool* f = find(name)) return f;
  store_.push_back(false);
  bool* f = &store_.back();
  byName_.emplace(name, f);
  ordered_.emplace_back(name, f);
  return f;
}

void FlagStore::addFamily(const std::string& stem, int from, int to, const std::vector<int>& skip) {
  auto& family = families_[stem];
  if (to >= static_cast<int>(family.size())) family.resize(static_cast<std::size_t>(to) + 1);
  for (int n = std::max(from, 0); n <= to; ++n)
    if (std::find(skip.begin(), skip.end(), n) == skip.end())
      family[static_cast<std::size_t>(n)] = create(stem + std::to_string(n));
}

void FlagStore::add(const std::string& name) {
  create(name);
}

bool* FlagStore::find(std::string_view name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const bool* FlagStore::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

bool FlagStore::get(std::string_view name) const {
  const bool* f = find(name);
  return f && *f;
}

void FlagStore::set(std::string_view name) {
  if (bool* f = find(name)) *f = true;
}

bool& FlagStore::at(std::string_view stem, int n) {
  auto it = families_.find(stem);
  bool* f = it == families_.end() || n < 0 || n >= static_cast<int>(it->second.size())
                ? nullptr
                : it->second[static_cast<std::size_t>(n)];
  if (f) return *f;
  scratch_ = false;
  return scratch_;
}

int FlagStore::familySize(std::string_view stem) const {
  auto it = families_.find(stem);
  return it == families_.end() ? 0 : static_cast<int>(it->second.size()) - 1;
}

std::string_view FlagStore::nameIn(std::string_view condition) {
  return !condition.empty() && condition.front() == '!' ? condition.substr(1) : condition;
}

bool FlagStore::holds(const Conditions& when) const {
  return std::all_of(when.begin(), when.end(), [this](const std::string& c) {
    const bool* f = find(nameIn(c));
    return f && *f != (c.size() != nameIn(c).size());
  });
}

}  // namespace levels::kit
