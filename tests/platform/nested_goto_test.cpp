// A new child's first script may send its parent on to another state while the parent is still
// building the state it was sent to: the parent must end with exactly the children and the
// script of the state it ends in.
#include <string>
#include <vector>

#include "tests/platform/runtime_harness.h"

namespace plattest {
namespace {

std::vector<std::string> g_scripts;

// Sends its parent to state 3 as soon as it appears.
class Kicker : public plat::Clip {
 public:
  Kicker() {
    onState(1, [this] {
      if (parent()) parent()->gotoAndStop(3);
    });
  }
};

class NestedGotoTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_scripts.clear();
    plat::ClipClass room;
    room.name = "KickRoom";
    room.states = 3;
    plat::Placement kicker;
    kicker.name = "kicker", kicker.className = "Kicker", kicker.from = 2, kicker.to = 2;
    plat::Placement lamp;
    lamp.name = "lamp", lamp.className = "Clip", lamp.from = 2, lamp.to = 3;
    plat::Placement vase;  // only on state 2, after the kicker: never wanted on state 3
    vase.name = "vase", vase.className = "Clip", vase.from = 2, vase.to = 2;
    plat::Placement door;
    door.name = "door", door.className = "Clip", door.from = 3, door.to = 3;
    room.children = {kicker, lamp, vase, door};
    rt.library().addClass(room);
    plat::ClipClass k;
    k.name = "Kicker";
    rt.library().addClass(k);
    rt.library().registerClass<Kicker>("Kicker");
  }
};

TEST_F(NestedGotoTest, TheParentEndsInTheStateTheChildSentItTo) {
  auto room = rt.library().create("KickRoom");
  room->setName("room");
  for (int s = 1; s <= 3; ++s) room->onState(s, [s] { g_scripts.push_back(std::to_string(s)); });
  stage->addChild(room);
  g_scripts.clear();

  room->gotoAndStop(2);

  EXPECT_EQ(room->currentState(), 3);
  std::vector<std::string> names;
  for (auto& c : room->children()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"lamp", "door"}));
  EXPECT_EQ(g_scripts, (std::vector<std::string>{"3"}));
  EXPECT_TRUE(rt.errors().empty());
}

}  // namespace
}  // namespace plattest
