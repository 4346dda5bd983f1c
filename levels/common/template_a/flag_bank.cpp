/*
 * Stores each flag once in a deque and indexes its address by name, by family and number, and in
 * order of adding. Lookups by name return null for an unknown flag, while numbered access falls
 * back to a scratch value.
 */
#include "levels/common/template_a/flag_bank.h"

namespace levels::template_a {

void FlagBank::addFamily(const std::string& stem, int count) {
  auto& family = families_[stem];
  if (family.empty()) family.push_back(nullptr);  // flags are numbered from 1
  // Starts after the numbers already there, so a second call only extends the family: 3 flags and
  // then a count of 5 adds 4 and 5.
  for (int n = static_cast<int>(family.size()); n <= count; ++n) {
    std::string name = stem + std::to_string(n);
    store_.push_back(false);
    bool* f = &store_.back();
    family.push_back(f);
    byName_[name] = f;
    ordered_.emplace_back(name, f);
  }
}

void FlagBank::addFlag(const std::string& name) {
  if (byName_.count(name)) return;
  store_.push_back(false);
  byName_[name] = &store_.back();
  ordered_.emplace_back(name, &store_.back());
}

bool* FlagBank::find(std::string_view name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const bool* FlagBank::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

bool& FlagBank::at(std::string_view stem, int n) {
  auto it = families_.find(stem);
  if (it == families_.end() || n < 1 || n >= static_cast<int>(it->second.size())) {
    // Cleared on each miss, so a value written through an earlier miss is not read back.
    scratch_ = false;
    return scratch_;
  }
  return *it->second[static_cast<std::size_t>(n)];
}

int FlagBank::familySize(std::string_view stem) const {
  auto it = families_.find(stem);
  return it == families_.end() ? 0 : static_cast<int>(it->second.size()) - 1;
}

}  // namespace levels::template_a
