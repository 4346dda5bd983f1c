// Every item of a level has a mark of its own, the look of its bar icon: a colour and its
// number. Wherever the item is drawn (lying in a view, on a picture of the room, in its item
// panel) it shows that same mark, so a player can tell the items apart. The places that take
// an item show its mark too: the clue table checks those where the play-through sees them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frontend/looks/look.h"
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "levels/level6/level6.h"
#include "levels/level7/level7.h"
#include "levels/level8/level8.h"
#include "platform/library.h"
#include "tests/levels/clues/level_puzzles.h"
#include "tests/looks/contrast.h"

namespace {

namespace fs = std::filesystem;

using clues::Mark;

std::string shown(const Mark& m) {
  char colour[8] = "none";
  if (m.colour) std::snprintf(colour, sizeof colour, "#%06X", *m.colour);
  return std::string(colour) + " \"" + m.symbol + "\"";
}

// One level's manifest, read as the game reads it.
class LevelManifest {
 public:
  explicit LevelManifest(int level) : level_(level) {
    library_.loadManifest(fs::path(PLONVIK_ASSET_DIR) / "manifest" /
                          ("level" + std::to_string(level) + ".json"));
  }

  const plat::ClipClass& cls(const std::string& name) const {
    const plat::ClipClass* c = library_.clipClass(name);
    if (!c) throw std::runtime_error("no class " + name);
    return *c;
  }
  const plat::ClipClass& scene() const { return cls("level" + std::to_string(level_)); }
  // The bar icons' classes, by item number.
  std::map<int, const plat::ClipClass*> icons() const {
    std::map<int, const plat::ClipClass*> out;
    for (int item = 1; const plat::ClipClass* icon = clues::itemIconClass(level_, library_, item);
         ++item)
      out[item] = icon;
    return out;
  }
  // What a class of this manifest shows as a mark; none for a class of the templates' own.
  std::optional<Mark> markOf(const std::string& name) const {
    const plat::ClipClass* found = library_.clipClass(name);
    if (!found) return std::nullopt;
    Mark m = clues::markOf(*found, 1);
    if (m.symbol.empty()) return std::nullopt;
    return m;
  }
  Mark itemMark(int item) const {
    const plat::ClipClass* icon = clues::itemIconClass(level_, library_, item);
    return icon ? clues::markOf(*icon, 1) : Mark{};
  }
  std::vector<const plat::ClipClass*> classes() const { return library_.manifestClasses(); }
  const plat::Library& library() const { return library_; }

 private:
  int level_;
  plat::Library library_;
};

TEST(ItemMarkTest, EveryItemOfALevelHasAMarkOfItsOwnThatReads) {
  for (int level = 1; level <= 8; ++level) {
    LevelManifest m(level);
    std::vector<std::pair<Mark, int>> seen;
    auto icons = m.icons();
    ASSERT_GT(icons.size(), 5u) << "level " << level;
    for (auto& [item, icon] : icons) {
      SCOPED_TRACE("level " + std::to_string(level) + ", item " + std::to_string(item));
      Mark mark = clues::markOf(*icon, 1);
      EXPECT_EQ(mark.symbol, std::to_string(item)) << icon->name;
      for (auto& [other, number] : seen)
        EXPECT_FALSE(other == mark) << "looks like item " << number << ": " << shown(mark);
      seen.emplace_back(mark, item);
      // The number reads on the icon in each of its states.
      looks::Look l = looks::parseLook(icon->look);
      ASSERT_TRUE(l.ink) << icon->name << " leaves its ink to the window";
      std::vector<std::uint32_t> fills = l.fill;
      if (fills.empty()) fills.push_back(mark.colour.value_or(0));
      for (std::uint32_t f : fills) EXPECT_GE(looks::contrast(*l.ink, f), 4.5) << std::hex << f;
      // So does a count written on it.
      for (const plat::Placement& p : icon->children) {
        const plat::ClipClass* text = m.library().clipClass(p.className);
        std::optional<std::uint32_t> ink;
        if (p.style) ink = p.style->colour;
        if (!ink && text && text->isText) ink = text->style.colour;
        if (!ink) continue;
        for (std::uint32_t f : fills)
          EXPECT_GE(looks::contrast(*ink, f), 4.5)
              << p.name << " " << std::hex << *ink << " on " << f;
      }
    }
  }
}

// The pieces of a counted item lie in the room under names of their own.
int itemLyingAs(int level, const std::string& holder, const std::string& stem, int number) {
  static const std::set<std::string> fusesOfLevelSix = {"vxcvnxmnvcvcopy3_246", "hfgk_116",
                                                        "fcop_249", "fcopcopy_103", "dtgrfj_242"};
  if (level == 2 && stem == "ball") return 25;  // the red balls
  if (level == 2 && stem == "cell") return 7;   // the batteries
  if (level == 7 && stem == "ball") return 10;
  if (level == 8 && stem == "paper") return 1;
  if (level == 6 && stem == "thing") {
    if (number >= 11 && number <= 14) return 4;  // the bulbs
    if (number >= 15 && number <= 18) return 3;  // the weights
    if (number <= 4 && fusesOfLevelSix.count(holder)) return 5;
  }
  if (stem == "object" || stem == "thing") return number;
  return 0;
}

TEST(ItemMarkTest, AnItemLyingInTheRoomShowsItsMark) {
  const std::regex pickupName("(object|thing|ball|cell|paper)([0-9]+)");
  for (int level = 1; level <= 8; ++level) {
    LevelManifest m(level);
    int items = static_cast<int>(m.icons().size());
    for (const plat::ClipClass* holder : m.classes()) {
      for (const plat::Placement& p : holder->children) {
        std::smatch match;
        if (!std::regex_match(p.name, match, pickupName)) continue;
        int item = itemLyingAs(level, holder->name, match[1], std::stoi(match[2]));
        if (item < 1 || item > items) continue;
        SCOPED_TRACE("level " + std::to_string(level) + ": " + holder->name + "." + p.name);
        std::optional<Mark> lying = m.markOf(p.className);
        EXPECT_TRUE(lying == m.itemMark(item))
            << p.className << " shows " << (lying ? shown(*lying) : "no mark") << ", item " << item
            << " " << shown(m.itemMark(item));
      }
    }
  }
}

// Whether a class shows an item's mark itself or through one of its placed children.
bool showsMark(const LevelManifest& m, const std::string& cls, const Mark& mark) {
  if (m.markOf(cls) == mark) return true;
  for (const plat::Placement& p : m.cls(cls).children)
    if (m.markOf(p.className) == mark) return true;
  return false;
}

TEST(ItemMarkTest, AnItemPanelShowsItsItemsMark) {
  struct Panel {
    int level;
    std::string name;
    int item;
  };
  std::vector<Panel> panels;
  for (auto& p : levels::level1::tables().config.panels)
    panels.push_back({1, "panel" + std::to_string(p.number) + "_mc", p.item});
  for (auto& p : levels::level2::tables().config.panels)
    panels.push_back({2, "panel" + std::to_string(p.number) + "_mc", p.item});
  const std::pair<int, const levels::template_b::LevelTables*> levelsB[] = {
      {3, &levels::level3::tables()}, {4, &levels::level4::tables()},
      {5, &levels::level5::tables()}, {6, &levels::level6::tables()},
      {7, &levels::level7::tables()}, {8, &levels::level8::tables()}};
  for (auto [level, t] : levelsB)
    for (auto& p : t->panels) panels.push_back({level, p.panel, p.item});
  ASSERT_GT(panels.size(), 30u);
  std::map<int, LevelManifest> manifests;
  for (const Panel& p : panels) {
    SCOPED_TRACE("level " + std::to_string(p.level) + ": " + p.name);
    const LevelManifest& m = manifests.try_emplace(p.level, p.level).first->second;
    const plat::Placement* panel = nullptr;
    for (const plat::Placement& c : m.scene().children)
      if (c.name == p.name) panel = &c;
    ASSERT_TRUE(panel);
    EXPECT_TRUE(showsMark(m, panel->className, m.itemMark(p.item)))
        << panel->className << " does not show item " << p.item;
  }
}

}  // namespace
