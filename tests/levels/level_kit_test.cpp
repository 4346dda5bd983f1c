// The level kit both templates stand on: the flag store's families and conditions, and the one
// lookup of a clip path, which names the level, its view, the part it missed and where it
// stopped looking.
#include <gtest/gtest.h>

#include "levels/kit/flag_store.h"
#include "levels/kit/level_scene.h"
#include "tests/levels/level1_game.h"
#include "tests/levels/level3_game.h"

namespace {

using levels::kit::FlagStore;

TEST(FlagStore, FamiliesConditionsAndNumbersOutsideAFamily) {
  FlagStore f;
  f.addFamily("open", 1, 5, {4});
  f.add("gvarr");
  f.addFamily("open", 1, 6);  // widening a family keeps the flags it had
  EXPECT_TRUE(f.has("open4"));
  EXPECT_EQ(f.familySize("open"), 6);
  f.set("open2");
  f.set("nosuch");  // a name the scene lacks changes nothing
  EXPECT_FALSE(f.has("nosuch"));
  struct {
    levels::kit::Conditions when;
    bool holds;
  } cases[] = {
      {{}, true},
      {{"open2"}, true},
      {{"open2", "!open3"}, true},
      {{"open2", "open3"}, false},
      {{"!open2"}, false},
      // A name the scene lacks holds neither way.
      {{"nosuch"}, false},
      {{"!nosuch"}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(f.holds(c.when), c.holds) << ::testing::PrintToString(c.when);
  // A number outside the family writes a scratch value no flag sees.
  f.at("open", 40) = true;
  f.at("gone", 1) = true;
  EXPECT_FALSE(f.at("open", 40));
  int set = 0;
  for (auto& [name, flag] : f.all()) set += *flag;
  EXPECT_EQ(set, 1);
}

// Conditions and families keep the flags they found; what they found must follow the store
// that asks and the flags it gains.
TEST(FlagStore, ConditionsAndFamiliesFollowTheStoreThatAsksAndTheFlagsItGains) {
  FlagStore a, b;
  levels::kit::FlagFamily open = a.family("open");  // made before the family exists
  a.add("x");
  b.add("x");
  a.set("x");
  levels::kit::Conditions when = {"x"};
  EXPECT_TRUE(a.holds(when));
  EXPECT_FALSE(b.holds(when));
  levels::kit::Conditions copy = when;  // asked of a, now of b
  EXPECT_FALSE(b.holds(copy));
  levels::kit::Conditions later = {"y"};
  EXPECT_FALSE(a.holds(later));
  a.add("y");
  a.set("y");
  EXPECT_TRUE(a.holds(later));
  when.push_back("!y");
  EXPECT_FALSE(a.holds(when));
  EXPECT_FALSE(open[1]);
  a.addFamily("open", 1, 2);
  open[2] = true;
  EXPECT_TRUE(a.get("open2"));
  open[3] = true;  // outside the family: the scratch value
  EXPECT_FALSE(open[3]);
  EXPECT_FALSE(a.has("open3"));
}

// A scene's flags read as its fields as if each were exposed where the scene exposes them: over
// a field exposed before under the same name, under one exposed after, over the display
// properties.
TEST(FlagStore, FlagsReadAsFieldsAsIfExposedWhereTheSceneExposesThem) {
  FlagStore f;
  for (const char* name : {"gamestart", "open1", "open2", "x"}) f.add(name);
  f.set("open2");
  plat::Clip scene;
  bool early = true;
  int later = 7;
  scene.expose("gamestart", &early);
  levels::kit::exposeFlags(scene, f);
  scene.expose("open1", &later);
  EXPECT_EQ(scene.field("gamestart"), plat::Value(false));
  EXPECT_EQ(scene.field("open1"), plat::Value(7.0));
  EXPECT_EQ(scene.field("open2"), plat::Value(true));
  EXPECT_EQ(scene.field("x"), plat::Value(false));
  EXPECT_FALSE(scene.field("open3").has_value());
  f.set("gamestart");
  EXPECT_EQ(scene.field("gamestart"), plat::Value(true)) << "read through, not copied";
}

class KitLookupOnLevelThree : public level3test::Level3Game {};

TEST_F(KitLookupOnLevelThree, AMissingClipNamesTheLevelTheViewAndWhereTheSearchStopped) {
  wait(100);
  go("zoom3");
  std::size_t before = rt().errors().size();
  namespace tb = levels::template_b;
  scene()->run({tb::hide("cub.nothing.deeper")}, *scene());
  ASSERT_EQ(rt().errors().size(), before + 1);
  EXPECT_EQ(rt().errors().back(), "level3: view \"zoom3\": no 'nothing' in 'cub' (" +
                                      at("cub")->className() +
                                      ") for the path 'cub.nothing.deeper' below 'level3'");
  errorsRead();
}

class KitLookupOnLevelOne : public level1test::Level1Game {};

TEST_F(KitLookupOnLevelOne, TemplateAReportsTheSameWay) {
  std::size_t before = rt().errors().size();
  namespace ta = levels::template_a;
  scene()->applyRules(*scene(), {ta::toState("nothing", 2, {})});
  ASSERT_EQ(rt().errors().size(), before + 1);
  EXPECT_EQ(rt().errors().back(),
            "level1: view \"pg1\": no 'nothing' in 'level1' (level1) for the path 'nothing' below "
            "'level1'");
  errorsRead();
}

}  // namespace
