#pragma once
// The Boolean progress fields of a level scene: families of numbered flags ("open1" ..,
// "ph1" ..) and single named ones. Flags live as long as the scene and never move, so the
// script runner reads them through their addresses.
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace levels::kit {

// Every name must hold; "!name" holds while that flag is false. Empty: always. A name the
// scene lacks never holds, negated or not; the tables are checked for them at registration.
using Conditions = std::vector<std::string>;

class FlagStore {
 public:
  // stem + from .. stem + to, all false, without the numbers in `skip`. A flag that exists
  // already keeps its place and value.
  void addFamily(const std::string& stem, int from, int to, const std::vector<int>& skip = {});
  void add(const std::string& name);

  bool has(std::string_view name) const { return byName_.count(name) != 0; }
  // The flag of that name, or nullptr when the scene has none.
  bool* find(std::string_view name);
  const bool* find(std::string_view name) const;
  bool get(std::string_view name) const;
  void set(std::string_view name);
  // Flag n of a family; a number outside it reads and writes a scratch value that nothing else
  // sees, so a bad number never touches another flag.
  bool& at(std::string_view stem, int n);
  int familySize(std::string_view stem) const;  // the highest number of the family
  bool holds(const Conditions& when) const;
  // The flag a condition names, without its "!".
  static std::string_view nameIn(std::string_view condition);

  // Every flag in the order added: (name, address).
  const std::vector<std::pair<std::string, bool*>>& all() const { return ordered_; }

 private:
  bool* create(const std::string& name);

  std::deque<bool> store_;  // a deque keeps the addresses of earlier flags
  std::map<std::string, bool*, std::less<>> byName_;
  std::map<std::string, std::vector<bool*>, std::less<>> families_;  // index = number
  std::vector<std::pair<std::string, bool*>> ordered_;
  bool scratch_ = false;
};

}  // namespace levels::kit
