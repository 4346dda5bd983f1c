#pragma once
// The Boolean progress fields of a level scene. Flags only ever go from false to true; they
// live as long as the scene and never move, so the script runner reads them by address.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace levels::template_b {

// Every name must hold; "!name" holds while that flag is false. Empty: always.
using Conditions = std::vector<std::string>;

class FlagSet {
 public:
  // stem + from .. stem + to, all false; `skip` lists numbers the family lacks.
  void addFamily(const std::string& stem, int from, int to, std::vector<int> skip = {});
  void add(const std::string& name);

  bool has(std::string_view name) const { return flags_.find(name) != flags_.end(); }
  // nullptr when the scene has no flag of that name.
  bool* find(std::string_view name);
  // An unknown name reads false; the level's tables are checked at start-up, so this is only
  // reached by a table the check let through.
  bool get(std::string_view name) const;
  void set(std::string_view name);
  bool holds(const Conditions& when) const;
  // The flag a condition names, without its "!".
  static std::string_view nameIn(std::string_view condition);

  std::map<std::string, bool, std::less<>>& all() { return flags_; }

 private:
  std::map<std::string, bool, std::less<>> flags_;  // map nodes keep their addresses
};

}  // namespace levels::template_b
