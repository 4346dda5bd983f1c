#pragma once
// The Boolean progress fields of a level scene: families of numbered flags ("ph1" .. "ph34",
// "n1" .. "n30") and single named ones. Flags live as long as the scene and never move, so the
// script runner can read them through their addresses.
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace levels::template_a {

class FlagBank {
 public:
  // Adds stem1 .. stemCount, all false.
  void addFamily(const std::string& stem, int count);
  void addFlag(const std::string& name);

  // The flag of that name ("ph12"), or nullptr when the scene has none.
  bool* find(std::string_view name);
  const bool* find(std::string_view name) const;
  // Flag n of a family; a number outside the family reads and writes a scratch value that
  // nothing else sees, so a bad number in a table never touches another flag.
  bool& at(std::string_view stem, int n);
  int familySize(std::string_view stem) const;

  // Every flag in the order added: (name, address).
  const std::vector<std::pair<std::string, bool*>>& all() const { return ordered_; }

 private:
  std::deque<bool> store_;  // a deque keeps the addresses of earlier flags
  std::map<std::string, bool*, std::less<>> byName_;
  std::map<std::string, std::vector<bool*>, std::less<>> families_;
  std::vector<std::pair<std::string, bool*>> ordered_;
  bool scratch_ = false;
};

}  // namespace levels::template_a
