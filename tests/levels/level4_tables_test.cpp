// Level four's tables pass the start-up check against its manifest, and a bad entry inside a
// delayed step of its tables is named like any other.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game/game_setup.h"
#include "levels/level4/level4.h"
#include "levels/template_b/tables_check.h"
#include "platform/runtime.h"

namespace {

namespace tb = levels::template_b;

class Level4Tables : public ::testing::Test {
 public:
  void SetUp() override {
    runtime = game::prepareRuntime({PLONVIK_ASSET_DIR, ::testing::TempDir(), true});
  }
  std::unique_ptr<plat::Runtime> runtime;
};

TEST_F(Level4Tables, LevelFoursTablesPassBothChecks) {
  const auto& t = levels::level4::tables();
  EXPECT_EQ(tb::checkTables(t), std::vector<std::string>{});
  const plat::ClipClass* scene = runtime->library().clipClass("level4");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(tb::checkAgainstClass(t, *scene, runtime->library()), std::vector<std::string>{});
  EXPECT_TRUE(runtime->errors().empty()) << runtime->errors().front();
  // Sixteen hotspots, every one leading to a view of the tables.
  ASSERT_EQ(t.hotspots.size(), 16u);
  for (const auto& label : t.hotspots)
    EXPECT_TRUE(std::any_of(t.views.begin(), t.views.end(), [&](const tb::ViewTable& v) {
      return v.label == label;
    })) << label;
}

TEST_F(Level4Tables, AnUnknownFlagInADelayedStepIsNamed) {
  tb::LevelTables t = levels::level4::tables();
  t.useRules.front().effects.push_back(tb::later(500, {tb::setFlag("open99")}));
  auto problems = tb::checkTables(t);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("level4"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("open99"), std::string::npos) << problems[0];
}

}  // namespace
