#include "levels/kit/flag_store.h"

#include <algorithm>

namespace levels::kit {

namespace {
std::uint64_t nextStoreSerial() {
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace

FlagStore::FlagStore() : serial_(nextStoreSerial()) {}

bool* FlagStore::create(const std::string& name) {
  auto [it, added] = byName_.try_emplace(name, nullptr);
  if (!added) return it->second;
  store_.push_back(false);
  it->second = &store_.back();
  ordered_.emplace_back(name, it->second);
  return it->second;
}

void FlagStore::addFamily(const std::string& stem, int from, int to, const std::vector<int>& skip) {
  auto& family = families_[stem];
  if (to >= static_cast<int>(family.size())) family.resize(static_cast<std::size_t>(to) + 1);
  if (to >= from) {  // a scene declares hundreds of flags: room for a family at once
    auto more = static_cast<std::size_t>(to - std::max(from, 0) + 1);
    byName_.reserve(byName_.size() + more);
    ordered_.reserve(ordered_.size() + more);
  }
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

const std::vector<bool*>* FlagStore::familyFlags(std::string_view stem) const {
  auto it = families_.find(stem);
  return it == families_.end() ? nullptr : &it->second;
}

bool& FlagStore::at(std::string_view stem, int n) {
  return member(familyFlags(stem), n);
}

int FlagStore::familySize(std::string_view stem) const {
  const std::vector<bool*>* family = familyFlags(stem);
  return family ? static_cast<int>(family->size()) - 1 : 0;
}

std::string_view FlagStore::nameIn(std::string_view condition) {
  return !condition.empty() && condition.front() == '!' ? condition.substr(1) : condition;
}

bool FlagStore::holdsAll(const Conditions& when) const {
  auto& r = when.resolved_;
  if (r.store != serial_ || r.flags != ordered_.size()) {
    r.terms.clear();
    r.terms.reserve(when.size());
    for (const std::string& c : when) {
      std::string_view name = nameIn(c);
      r.terms.push_back({find(name), name.size() != c.size()});
    }
    r.store = serial_;
    r.flags = ordered_.size();
  }
  return std::all_of(r.terms.begin(), r.terms.end(),
                     [](const Conditions::Term& t) { return t.flag && *t.flag != t.negated; });
}

}  // namespace levels::kit
