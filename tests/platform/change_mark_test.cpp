// The change mark the window skips frames by: every change of what is drawn moves it, and
// setting what is already there does not.
#include "platform/change_mark.h"

#include <functional>

#include "platform/check_box.h"
#include "tests/platform/runtime_harness.h"

namespace plattest {
namespace {

class ChangeMarkTest : public RuntimeTest {
 public:
  void SetUp() override {
    RuntimeTest::SetUp();
    loadTestManifest(rt.library());
  }
  bool marks(const std::function<void()>& change) {
    auto before = plat::ChangeMark::count();
    change();
    return plat::ChangeMark::count() != before;
  }
};

TEST_F(ChangeMarkTest, EveryDrawnChangeMovesTheMark) {
  plat::Clip* a = addBox(*stage, "a", 10, 20, 40, 40);
  auto locker = rt.library().create("Locker");
  stage->addChild(locker);
  auto check = std::make_shared<plat::CheckBox>();
  stage->addChild(check);
  auto glow = std::vector<plat::GlowFilter>{plat::GlowFilter{}};
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"x", [&] { a->x = 11; }},
      {"y moved by +=", [&] { a->y += 1; }},
      {"scaleX", [&] { a->scaleX = 2; }},
      {"scaleY", [&] { a->scaleY = 2; }},
      {"rotation", [&] { a->rotation = 30; }},
      {"alpha", [&] { a->alpha = 0.5; }},
      {"visible", [&] { a->visible = false; }},
      {"a copied property", [&] { a->x = locker->x; }},
      {"filters set", [&] { a->filters = glow; }},
      {"filters cleared", [&] { a->filters.clear(); }},
      {"name", [&] { a->setName("b"); }},
      {"text", [&] { a->setText("hello"); }},
      {"state", [&] { locker->gotoAndStop("open"); }},
      {"check mark", [&] { check->selected = true; }},
      {"child added", [&] { addBox(*a, "inner", 0, 0, 5, 5); }},
      {"child brought to the front", [&] { stage->addChild(locker); }},
      {"child removed", [&] { a->removeChild(a->child("inner")); }},
      {"a tween's step",
       [&] {
         rt.tweens().to(a, 1, {{plat::Prop::X, 500}});
         rt.advanceBy(100);
       }},
  };
  for (auto& c : cases) EXPECT_TRUE(marks(c.change)) << c.what;
}

TEST_F(ChangeMarkTest, SettingWhatIsThereLeavesTheMark) {
  plat::Clip* a = addBox(*stage, "a", 10, 20, 40, 40);
  a->setText("same");
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"x", [&] { a->x = 10; }},
      {"alpha", [&] { a->alpha = 1; }},
      {"visible", [&] { a->visible = true; }},
      {"filters cleared when none", [&] { a->filters.clear(); }},
      {"text", [&] { a->setText("same"); }},
      {"pointer flags",
       [&] {
         a->mouseEnabled = false;
         a->buttonMode = true;
       }},
      {"frames of a still tree", [&] { rt.runFrames(10); }},
  };
  for (auto& c : cases) EXPECT_FALSE(marks(c.change)) << c.what;
}

}  // namespace
}  // namespace plattest
