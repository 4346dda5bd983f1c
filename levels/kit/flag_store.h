#pragma once
// The Boolean progress fields of a level scene: families of numbered flags ("open1" ..,
// "ph1" ..) and single named ones. Flags live as long as the scene and never move, so the
// script runner reads them through their addresses.
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace levels::kit {

class FlagStore;

// Every name must hold; "!name" holds while that flag is false. Empty: always. A name the
// scene lacks never holds, negated or not; the tables are checked for them at registration.
//
// The tables ask the same conditions at every view entry, so a condition keeps the flags its
// names stand for in the store that last asked it, and looks them up again only when it is
// asked by another store or the store gained flags since.
class Conditions {
 public:
  using value_type = std::string;
  using const_iterator = std::vector<std::string>::const_iterator;
  using iterator = const_iterator;

  Conditions() = default;
  Conditions(std::initializer_list<std::string> names) : names_(names) {}
  Conditions(std::vector<std::string> names) : names_(std::move(names)) {}  // NOLINT

  void push_back(std::string name) {
    names_.push_back(std::move(name));
    resolved_ = {};
  }

  const_iterator begin() const { return names_.begin(); }
  const_iterator end() const { return names_.end(); }
  std::size_t size() const { return names_.size(); }
  bool empty() const { return names_.empty(); }
  const std::string& operator[](std::size_t i) const { return names_[i]; }
  const std::string& front() const { return names_.front(); }
  const std::string& back() const { return names_.back(); }
  const std::vector<std::string>& names() const { return names_; }

  friend bool operator==(const Conditions& a, const Conditions& b) { return a.names_ == b.names_; }

 private:
  friend class FlagStore;
  struct Term {
    const bool* flag = nullptr;  // nullptr: a name the store lacks, which never holds
    bool negated = false;
  };
  struct Resolved {
    std::uint64_t store = 0;  // the serial of the store the terms point into; 0: none
    std::size_t flags = 0;    // how many flags it held then
    std::vector<Term> terms;
  };
  std::vector<std::string> names_;
  mutable Resolved resolved_;
};

// A family's flags by number, looked up by stem once.
class FlagFamily {
 public:
  FlagFamily(FlagStore& store, std::string stem) : store_(&store), stem_(std::move(stem)) {}
  // Flag n; a number outside the family reads and writes the store's scratch value.
  bool& operator[](int n) const;

 private:
  FlagStore* store_;
  std::string stem_;
  mutable const std::vector<bool*>* flags_ = nullptr;
};

class FlagStore {
 public:
  FlagStore();
  // The flags' addresses are handed out: a copy would point into the original.
  FlagStore(const FlagStore&) = delete;
  FlagStore& operator=(const FlagStore&) = delete;

  // stem + from .. stem + to, all false, without the numbers in `skip`. A flag that exists
  // already keeps its place and value.
  void addFamily(const std::string& stem, int from, int to, const std::vector<int>& skip = {});
  void add(const std::string& name);

  bool has(std::string_view name) const { return byName_.find(name) != byName_.end(); }
  // The flag of that name, or nullptr when the scene has none.
  bool* find(std::string_view name);
  const bool* find(std::string_view name) const;
  bool get(std::string_view name) const;
  void set(std::string_view name);
  // Flag n of a family; a number outside it reads and writes a scratch value that nothing else
  // sees, so a bad number never touches another flag.
  bool& at(std::string_view stem, int n);
  FlagFamily family(std::string stem) { return FlagFamily(*this, std::move(stem)); }
  int familySize(std::string_view stem) const;  // the highest number of the family
  bool holds(const Conditions& when) const { return when.empty() || holdsAll(when); }
  // The flag a condition names, without its "!".
  static std::string_view nameIn(std::string_view condition);

  // Every flag in the order added: (name, address).
  const std::vector<std::pair<std::string, bool*>>& all() const { return ordered_; }

 private:
  friend class FlagFamily;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  bool* create(const std::string& name);
  bool holdsAll(const Conditions& when) const;
  const std::vector<bool*>* familyFlags(std::string_view stem) const;
  // Flag n of a family's list; outside it (or without a family) the scratch value.
  bool& member(const std::vector<bool*>* family, int n) {
    bool* f = family && n >= 0 && n < static_cast<int>(family->size())
                  ? (*family)[static_cast<std::size_t>(n)]
                  : nullptr;
    if (f) return *f;
    scratch_ = false;
    return scratch_;
  }

  std::uint64_t serial_;    // tells this store from every other one, for Conditions
  std::deque<bool> store_;  // a deque keeps the addresses of earlier flags
  std::unordered_map<std::string, bool*, NameHash, std::equal_to<>> byName_;
  // A map keeps each family's list where it is, for the FlagFamily that found it.
  std::map<std::string, std::vector<bool*>, std::less<>> families_;  // index = number
  std::vector<std::pair<std::string, bool*>> ordered_;
  bool scratch_ = false;
};

inline bool& FlagFamily::operator[](int n) const {
  if (!flags_) flags_ = store_->familyFlags(stem_);
  return store_->member(flags_, n);
}

}  // namespace levels::kit
