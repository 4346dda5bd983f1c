// The start-up check of a level's tables, on level three's own tables and on broken copies of
// them, and the registration that reports what it finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/game/game_setup.h"
#include "levels/level3/level3.h"
#include "levels/template_b/register_level.h"
#include "levels/template_b/scene_b.h"
#include "levels/template_b/tables_check.h"
#include "platform/runtime.h"

namespace {

namespace tb = levels::template_b;

// The reference points into the table's own views, so a write through it changes the caller's
// copy. Adding or removing views may leave it dangling.
tb::ViewTable& viewOf(tb::LevelTables& t, const std::string& label) {
  for (auto& v : t.views)
    if (v.label == label) return v;
  // A case that names a view missing from the tables ends here with an exception, instead of
  // returning some other view to break.
  throw std::logic_error("no view " + label);
}

class Level3Tables : public ::testing::Test {
 public:
  // Each test gets its own fixture object, so the runtime and its error list start anew for every
  // test.
  void SetUp() override {
    runtime = game::prepareRuntime({PLONVIK_ASSET_DIR, ::testing::TempDir(), true});
  }
  // The class pointer is dereferenced without a check: "level3" must already be in the library,
  // which SetUp prepares.
  const plat::ClipClass& sceneClass() { return *runtime->library().clipClass("level3"); }
  std::unique_ptr<plat::Runtime> runtime;
};

TEST_F(Level3Tables, LevelThreesTablesPassBothChecks) {
  const auto& t = levels::level3::tables();
  // Comparing with an empty list, rather than asking for empty(), makes a failure print every
  // problem found.
  EXPECT_EQ(tb::checkTables(t), std::vector<std::string>{});
  EXPECT_EQ(tb::checkAgainstClass(t, sceneClass(), runtime->library()), std::vector<std::string>{});
  // The streamed front() is evaluated only when the expectation fails, so it is never called on an
  // empty list.
  EXPECT_TRUE(runtime->errors().empty()) << runtime->errors().front();
}

// One way to spoil a good set of tables: apply edits the copy it is given, and message is the
// complete text the check must then report, compared character for character.
struct Breakage {
  const char* name;
  std::function<void(tb::LevelTables&)> apply;
  std::string message;
};

TEST_F(Level3Tables, EveryBadEntryIsNamedWithItsLevel) {
  using namespace tb;
  const Breakage cases[] = {
      {"a hotspot to a view the level lacks", [](LevelTables& t) { t.hotspots[2] = "zoom33"; },
       "level3: hotspot hit3: unknown view \"zoom33\""},
      {"a parent the level lacks", [](LevelTables& t) { viewOf(t, "zoom2").parent = "zoom99"; },
       "level3: view \"zoom2\" parent: unknown view \"zoom99\""},
      {"a shortcut to a view the level lacks",
       [](LevelTables& t) { viewOf(t, "zoom7").script[0] = control("zss2", {view("zoom88")}); },
       "level3: view \"zoom7\": unknown view \"zoom88\""},
      {"a target beyond the level's targets",
       [](LevelTables& t) { viewOf(t, "zoom9").script[0] = target("hitstobj7"); },
       "level3: view \"zoom9\": target hitstobj7 is outside targets 1 to 6"},
      {"a pickup beyond the level's items",
       [](LevelTables& t) { viewOf(t, "zoom12").script[0] = pickup("thing11"); },
       "level3: view \"zoom12\": pickup 'thing11' is outside items 1 to 10"},
      {"an item use of an item the level lacks", [](LevelTables& t) { t.useRules[0].item = 11; },
       "level3: item use 1 (item 11 on hitstobj1): item 11 is outside items 1 to 10"},
      {"an item use on target 0", [](LevelTables& t) { t.useRules[1].target = 0; },
       "level3: item use 2 (item 7 on hitstobj0): target hitstobj0 is outside targets 1 to 6"},
      {"a flag the template lacks",
       [](LevelTables& t) { t.clips[0].states[0].second.push_back(setFlag("open16")); },
       "level3: clip vipcopy5_1987 state 1: unknown flag 'open16'"},
      {"a condition on a flag the template lacks",
       [](LevelTables& t) { viewOf(t, "zoom2").script[1].when = {"!opem1"}; },
       "level3: view \"zoom2\": unknown flag '!opem1'"},
      {"a pickup rule for item 0", [](LevelTables& t) { t.pickupRules[0].item = 0; },
       "level3: pickup rule th9: item 0 is outside items 1 to 10"},
      {"a puzzle returning to a view the level lacks",
       [](LevelTables& t) { t.dials[0].onSolved[1] = view("zoom21"); },
       "level3: puzzle slou1: unknown view \"zoom21\""},
      {"a puzzle with an unknown clue removal",
       [](LevelTables& t) { t.dials[1].onSolved[1] = removeClue("freefun9"); },
       "level3: puzzle slou2: unknown clue removal 'freefun9'"},
      {"a dial target beyond its states", [](LevelTables& t) { t.dials[2].solutions[0][8] = 10; },
       "level3: puzzle slou3: target state 10 outside 1 to 9"},
      {"a panel for an item the level lacks", [](LevelTables& t) { t.panels[0].item = 12; },
       "level3: panel panel1_mc: item 12 is outside items 1 to 10"},
      {"a close-up first", [](LevelTables& t) { std::swap(t.views[0], t.views[1]); },
       "level3: view \"zoom1\": the first view must be the main view \"bg1\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelTables t = levels::level3::tables();
    c.apply(t);
    auto problems = checkTables(t);
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.message), problems.end())
        << (problems.empty() ? "no problem found" : "found: " + problems.front());
  }
}

TEST_F(Level3Tables, TheManifestMustHoldWhatTheTablesName) {
  using namespace tb;
  const Breakage cases[] = {
      {"a view that is no state of the scene",
       [](LevelTables& t) {
         t.views.push_back({"zoom21", "bg1", {}});
       },
       "level3: view \"zoom21\": not a state of the scene class 'level3'"},
      {"a restored clip not placed on its view",
       [](LevelTables& t) { viewOf(t, "zoom3").script.push_back(toState("cub.cu9", 2)); },
       "level3: view \"zoom3\": no clip 'cub.cu9' placed in 'level3'"},
      {"a clip of another view",
       [](LevelTables& t) { viewOf(t, "zoom5").script.push_back(hide("zss1")); },
       "level3: view \"zoom5\": no clip 'zss1' placed in 'level3'"},
      {"one hotspot more than placed", [](LevelTables& t) { t.hotspots.push_back("zoom2"); },
       "level3: hotspots: no clip 'hit11' placed in 'level3'"},
      {"a pickup the clip lacks",
       [](LevelTables& t) { t.clips[0].states[5].second[0] = pickup("hj.thing8"); },
       "level3: clip vipcopy5_1987 state 6: no clip 'hj.thing8' placed in 'vipcopy5_1987'"},
      {"dials of another size", [](LevelTables& t) { t.dials[0].states = 8; },
       "level3: puzzle slou1: piece 's1' needs 8 states"},
      {"a puzzle on another view", [](LevelTables& t) { t.dials[3].view = "zoom15"; },
       "level3: puzzle slou4: not placed on view \"zoom15\""},
      {"more items than icons", [](LevelTables& t) { t.items = 11; },
       "level3: storage bar: no clip 'storagedevice.stobj11' placed in 'level3'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelTables t = levels::level3::tables();
    c.apply(t);
    auto problems = checkAgainstClass(t, sceneClass(), runtime->library());
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.message), problems.end())
        << (problems.empty() ? "no problem found" : "found: " + problems.front());
  }
}

// A level registered with a bad table is reported when the game loads; its scene reports what
// its class lacks when it is created.
TEST(Level3TablesAtStartUp, RegistrationAndCreationReportTheProblems) {
  // Static storage lets the factory lambda below name the tables without capturing them, and keeps
  // them alive for as long as the factory may be called.
  static tb::LevelTables bad = levels::level3::tables();
  bad.hotspots[0] = "zoom44";
  // This view has a known parent, so it is left for the class check to find, while the hotspot
  // above already fails the table check.
  bad.views.push_back({"zoom30", "bg1", {}});
  plat::Runtime runtime(plat::Settings{}, true);
  runtime.library().loadManifests(PLONVIK_ASSET_DIR);
  tb::registerLevel(runtime.library(), bad, [] { return std::make_shared<tb::SceneB>(bad); });
  // An assertion that stops the test, because front() on an empty list is undefined.
  ASSERT_FALSE(runtime.errors().empty());
  EXPECT_EQ(runtime.errors().front(), "level3: hotspot hit1: unknown view \"zoom44\"");
  // The count taken here separates the errors of registration from those that creating the scene
  // adds.
  std::size_t atLoad = runtime.errors().size();
  auto root = std::make_shared<plat::Clip>();
  runtime.setRoot(root);
  root->addChild(runtime.library().create("level3"));
  // At least one new error must exist before the next line reads the entry at index atLoad, the
  // first one added after registration.
  ASSERT_GT(runtime.errors().size(), atLoad);
  EXPECT_EQ(runtime.errors()[atLoad],
            "level3: view \"zoom30\": not a state of the scene class 'level3'");
}

}  // namespace
