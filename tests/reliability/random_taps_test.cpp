// Random play on every built level: taps on what a player can see and anywhere on the display,
// waits, now and then the back key. After every step the level's bar must be sound (no item
// twice, no hole, each slot's flag agreeing with its item and the item's icon with its slot) and
// some control must still take a tap. PLONVIK_TAPS sets the taps per level (50000 by default),
// PLONVIK_TAPS_SEED the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/runner.h"
#include "app/game/screen_area.h"
#include "platform/save_record.h"
#include "tests/game_harness.h"

namespace {

// One row per built level: where its bar is, how its slots and icons are named, and the
// play-through whose first lines bring a new game deep into the level before the random taps.
struct LevelRow {
  int level;
  const char* bar;       // the bar clip on the scene
  int slots;             // "pos" 1 .. slots
  const char* iconStem;  // icons "<stem>N"
  const char* playthrough;
  int unlocked = 0;  // levels the save record opens before the play-through (0: a new player)
};

const LevelRow kLevels[] = {
    {.level = 1,
     .bar = "inventory",
     .slots = 20,
     .iconStem = "obj",
     .playthrough = "level1/playthrough.1.play"},
    {.level = 2,
     .bar = "inventory",
     .slots = 20,
     .iconStem = "obj",
     .playthrough = "level2/playthrough.1.play"},
    {.level = 3,
     .bar = "storagedevice",
     .slots = 30,
     .iconStem = "stobj",
     .playthrough = "level3/playthrough.1.play"},
    {.level = 4,
     .bar = "storagedevice",
     .slots = 30,
     .iconStem = "stobj",
     .playthrough = "level4/playthrough.1.play"},
    {.level = 5,
     .bar = "storagedevice",
     .slots = 30,
     .iconStem = "stobj",
     .playthrough = "level5/playthrough.1.play"},
    {.level = 6,
     .bar = "storagedevice",
     .slots = 30,
     .iconStem = "stobj",
     .playthrough = "level6/playthrough.1.play"},
    {.level = 7,
     .bar = "storagedevice",
     .slots = 30,
     .iconStem = "stobj",
     .playthrough = "level7/playthrough.1.play"},
    {.level = 8,
     .bar = "storagedevice",
     .slots = 30,
     .iconStem = "stobj",
     .playthrough = "level8/game.2.play",
     .unlocked = 8},
};

std::vector<std::string> linesOf(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

long long fromEnvironment(const char* name, long long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoll(v) : fallback;
}

int intField(const plat::Clip& c, const char* name) {
  auto v = c.field(name);
  return v && plat::isNumber(*v) ? static_cast<int>(std::get<double>(*v)) : -1;
}

class RandomTaps : public testgame::GameHarness, public ::testing::WithParamInterface<LevelRow> {
 public:
  RandomTaps() : testgame::GameHarness("random-taps") {}

  // Every shown object that answers a tap, where the display shows it.
  struct Control {
    plat::Clip* clip;
    plat::Point at;
  };
  std::vector<Control> controls() {
    std::vector<Control> found;
    std::function<void(plat::Clip&)> walk = [&](plat::Clip& c) {
      if (!c.visible) return;
      bool answers = c.hasHandlers(plat::EventType::Tap) ||
                     c.hasHandlers(plat::EventType::TapDown) ||
                     c.hasHandlers(plat::EventType::TapUp);
      if (answers) {
        plat::Rect area = game::visibleArea(c, display());
        if (!area.empty()) found.push_back({&c, area.centre()});
      }
      if (c.mouseChildren)
        for (auto& child : c.children()) walk(*child);
    };
    walk(shell());
    return found;
  }
  // Whether some control takes a tap at its centre; tries them in a random order.
  bool someControlTappable(std::vector<Control>& list) {
    std::shuffle(list.begin(), list.end(), rng);
    for (const Control& c : list)
      if (game::isWithin(rt().input().hitTest(c.at), c.clip)) return true;
    return false;
  }

  // The bar's rules; an empty text when they hold.
  std::string barFault(const LevelRow& row) {
    plat::Clip* scene = shell().bgClip.get();
    plat::Clip* bar = scene ? scene->find(row.bar) : nullptr;
    if (!bar) return "";
    std::set<int> items;
    bool holeSeen = false;
    for (int k = 1; k <= row.slots; ++k) {
      const std::string name = "pos" + std::to_string(k);
      plat::Clip* slot = bar->find(name);
      if (!slot) return "no slot " + name;
      const int taken = intField(*slot, "free"), item = intField(*slot, "objectId");
      if (taken != 0 && taken != 1) return name + ".free is " + std::to_string(taken);
      if ((taken == 1) != (item > 0))
        return name + ".free is " + std::to_string(taken) + " with objectId " +
               std::to_string(item);
      if (!taken) {
        holeSeen = true;
        continue;
      }
      if (holeSeen) return "a hole before " + name;
      mostHeld = std::max(mostHeld, k);
      if (!items.insert(item).second) return "item " + std::to_string(item) + " twice";
      plat::Clip* icon = bar->find(row.iconStem + std::to_string(item));
      if (!icon) return "no icon for item " + std::to_string(item);
      if (intField(*icon, "refid") != k)
        return "icon of item " + std::to_string(item) + " says slot " +
               std::to_string(intField(*icon, "refid")) + ", " + name + " holds it";
    }
    return "";
  }

  // A new game brought into the level by a random number of the play-through's first lines.
  void newGameInTheLevel(const LevelRow& row, const std::vector<std::string>& playthrough) {
    stop();
    if (row.unlocked) {
      plat::SaveRecord record("Plonvik", saveDir);
      record.open();
      record.set("selectCnt", double(row.unlocked));
      record.flush();
    }
    start();
    const std::size_t lines = rng() % (playthrough.size() + 1);
    std::string prefix;
    for (std::size_t i = 0; i < lines; ++i) prefix += playthrough[i] + "\n";
    std::istringstream in(prefix);
    std::ostringstream report;
    game::Runner runner(rt(), [] { return game::currentLevel(); });
    runner.setOutput(report, report);
    runner.run(in, row.playthrough);
    if (shell().currentLabel() == "playPage" || shell().currentLabel().empty()) {
      rt().runFrames(100);
      rt().advanceBy(1100);
    }
  }

  std::mt19937_64 rng;
  int mostHeld = 0;  // the most items the bar held at once
};

TEST_P(RandomTaps, TheBarStaysSoundAndSomeControlIsAlwaysTappable) {
  const LevelRow row = GetParam();
  const long long taps = fromEnvironment("PLONVIK_TAPS", 50000);
  rng.seed(static_cast<std::uint64_t>(fromEnvironment("PLONVIK_TAPS_SEED", 13)) + row.level);
  auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
  const int waits[] = {0, 0, 0, 30, 100, 400};
  constexpr int kPatienceMs = 3000;

  const std::vector<std::string> playthrough =
      linesOf(std::string(PLONVIK_TEST_DIR) + "/scripts/" + row.playthrough);
  ASSERT_FALSE(playthrough.empty()) << row.playthrough;
  newGameInTheLevel(row, playthrough);
  int entries = 0, completions = 0, restarts = 0;
  std::string lastStep = "the level's first view";
  for (long long t = 0; t < taps; ++t) {
    if (!shell().bgClip.get() || shell().currentLabel() != "addlevel" ||
        rt().lifecycle().exitRequested) {
      if (shell().currentLabel() == "escapepage" || shell().currentLabel() == "scorepage")
        ++completions;
      // Out of the level: mostly back in as a player would, now and then a new game (always
      // after the quit dialog ended the game).
      if (rt().lifecycle().exitRequested || rng() % 20 == 0) {
        ++restarts;
        newGameInTheLevel(row, playthrough);
      }
      if (shell().currentLabel() != "addlevel" || !shell().bgClip.get()) {
        if (shell().currentLabel() != "playPage")
          ASSERT_NO_FATAL_FAILURE(playLevel(row.level));
        else {
          shell().gotoPage("levelpage");
          ASSERT_NO_FATAL_FAILURE(playLevel(row.level));
        }
      }
      ++entries;
    }
    // A panel sliding in may hold the taps for a moment; the player then waits, at most a few
    // seconds, for something to take a tap.
    std::vector<Control> list = controls();
    for (int waited = 0; !someControlTappable(list) && waited < kPatienceMs; waited += 100) {
      wait(100);
      list = controls();
    }
    ASSERT_TRUE(someControlTappable(list))
        << "nothing takes a tap on " << shell().bgClip->currentLabel() << " for " << kPatienceMs
        << " ms after " << lastStep;
    plat::Point p;
    if (rng() % 500 == 0) {
      rt().lifecycle().keyPress(plat::Key::Back);
      lastStep = "the back key";
    } else {
      if (chance(70)) {
        // Mostly what lies in the room, else the shell's own buttons (which lead out of it).
        std::vector<const Control*> pick;
        if (chance(96))
          for (const Control& c : list)
            if (game::isWithin(c.clip, shell().bgClip.get())) pick.push_back(&c);
        if (pick.empty())
          for (const Control& c : list) pick.push_back(&c);
        const Control& c = *pick[rng() % pick.size()];
        p = c.at;
        lastStep = "a tap on '" + c.clip->path() + "'";
      } else {
        p = {double(rng() % 1280), double(rng() % 800)};
        lastStep = "a tap at (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")";
      }
      rt().input().pointerDown(p);
      rt().input().pointerUp(p);
    }
    wait(waits[rng() % std::size(waits)]);
    const std::string fault = barFault(row);
    ASSERT_EQ(fault, "") << "after " << lastStep << ", tap " << t + 1;
  }
  std::cout << "level " << row.level << ": " << taps << " taps, " << entries << " entries, "
            << completions << " completions, " << restarts << " restarts, at most " << mostHeld
            << " items held\n";
}

void PrintTo(const LevelRow& row, std::ostream* os) {
  *os << "level " << row.level;
}

INSTANTIATE_TEST_SUITE_P(BuiltLevels, RandomTaps, ::testing::ValuesIn(kLevels),
                         [](const auto& info) {
                           return "level" + std::to_string(info.param.level);
                         });

}  // namespace
