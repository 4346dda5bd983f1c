// Children placed over spans of their parent's states: made afresh, kept, or removed.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/platform/runtime_harness.h"

namespace plattest {
namespace {

using plat::Clip;
using plat::ClipPtr;
using plat::EventType;
using plat::Handle;

// At file scope because the library makes the dials itself and has no way to hand them a log. It
// is emptied before each test.
std::vector<std::string> g_log;

// Logs "name:N" whenever one of its states' scripts runs.
class LoggedDial : public Clip {
 public:
  // The name is read when the script runs and not here, as a clip gets its name after it is
  // constructed.
  LoggedDial() {
    for (int s = 1; s <= 3; ++s)
      onState(s, [this, s] { g_log.push_back(name() + ":" + std::to_string(s)); });
  }
};

class PlacementTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_log.clear();
    // Clips of class "Dial" in the test manifest are then made as LoggedDial, so the room's placed
    // children log their scripts.
    rt.library().registerClass<LoggedDial>("Dial");
    loadTestManifest(rt.library());
  }

  // The Room on stage; its scripts log "room:N" and note which children exist then.
  Clip& roomOnStage() {
    // The scripts are attached before the room joins the stage, because joining already runs the
    // script of its first state. The fixture keeps a pointer to the room, so the returned
    // reference stays valid until that is reset.
    room = rt.library().create("Room");
    room->setName("room");
    for (int s = 1; s <= room->totalStates(); ++s) {
      room->onState(s, [this, s] {
        g_log.push_back("room:" + std::to_string(s));
        childrenAtScript = childNames();
      });
    }
    stage->addChild(room);
    return *room;
  }

  // Sorted, so that comparisons concern which children exist and not their order on display.
  std::vector<std::string> childNames() const {
    std::vector<std::string> names;
    for (auto& c : room->children()) names.push_back(c->name());
    std::sort(names.begin(), names.end());
    return names;
  }

  ClipPtr room;
  // Taken anew each time a room script runs, so it shows the children of the latest run.
  std::vector<std::string> childrenAtScript;
};

// The log is in the order the scripts ran: a parent's script can count on its children being there
// with their own first scripts done.
TEST_F(PlacementTest, JoiningTheStageRunsTheChildrensFirstScriptsBeforeTheParents) {
  Clip& r = roomOnStage();
  // "frame" is placed showing its state 2.
  EXPECT_EQ(g_log, (std::vector<std::string>{"door:1", "note:1", "frame:2", "room:1"}));
  EXPECT_EQ(r.child("frame")->currentState(), 2);
  EXPECT_EQ(childrenAtScript, (std::vector<std::string>{"door", "frame", "note"}));
}

// What the placement gives a newly made child, as opposed to the values the test sets on the old
// ones.
struct Fresh {
  std::string name;
  double x, y, alpha;
  bool visible;
};

// One jump of the room. The order of fresh matters, as it is compared with the order in which the
// new children's scripts run.
struct SpanCase {
  int from, to;
  std::vector<std::string> kept;
  std::vector<Fresh> fresh;  // in placement order
  std::vector<std::string> gone;
};

// From 1 to 2, door and frame are kept while lamp and a second note are made, so the log must read
// lamp:1, note:1, room:2. From 2 to 2 no child changes, yet the room's script runs again.
TEST_F(PlacementTest, ChildrenAreMadeAfreshKeptOrRemovedAcrossStates) {
  const Fresh door{"door", 100, 50, 0.5, true}, lamp{"lamp", 300, 0, 1, false};
  const Fresh note1{"note", 10, 0, 1, true}, note2{"note", 20, 0, 1, true};
  const std::vector<SpanCase> cases = {
      {1, 2, {"door", "frame"}, {lamp, note2}, {}},  // "note" of 1 and of 2..3 are two objects
      {2, 3, {"note", "frame"}, {}, {"door", "lamp"}},
      {2, 4, {"frame"}, {}, {"door", "lamp", "note"}},
      {4, 1, {"frame"}, {door, note1}, {}},
      {3, 2, {"note", "frame"}, {door, lamp}, {}},
      {2, 2, {"door", "lamp", "note", "frame"}, {}, {}},
      {1, 1, {"door", "note", "frame"}, {}, {}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE("state " + std::to_string(tc.from) + " to " + std::to_string(tc.to));
    Clip& r = roomOnStage();
    r.gotoAndStop(tc.from);
    // Everything shown now is changed, so that a kept child can be told from a fresh one.
    std::map<std::string, Handle<>> before;
    for (auto& c : r.children()) {
      // Handles do not keep a clip alive, so they turn null once the room lets go of it.
      before[c->name()] = c;
      c->x = 777, c->alpha = 0.25;
      c->filters = {plat::GlowFilter{0xFF0000}};
      c->on(EventType::Tap, "mark", [](plat::Event&) {});
      // A kept child must still be in state 3 later, a fresh one in state 1. This jump logs as
      // well, which is why the log is cleared before the one under test.
      c->gotoAndStop(3);
    }
    g_log.clear();
    r.gotoAndStop(tc.to);

    std::vector<std::string> expectedLog;
    for (auto& f : tc.fresh) expectedLog.push_back(f.name + ":1");
    expectedLog.push_back("room:" + std::to_string(tc.to));
    EXPECT_EQ(g_log, expectedLog) << "fresh children's first scripts, then the room's";

    std::vector<std::string> shown = tc.kept;
    for (auto& f : tc.fresh) shown.push_back(f.name);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(childrenAtScript, shown) << "the room's script sees the state's children";
    EXPECT_EQ(childNames(), shown);

    for (auto& name : tc.kept) {
      SCOPED_TRACE("kept " + name);
      Clip* c = r.child(name);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c, before[name].get());
      EXPECT_EQ(c->x, 777);
      EXPECT_EQ(c->alpha, 0.25);
      EXPECT_EQ(c->filters.size(), 1u);
      EXPECT_TRUE(c->hasHandler(EventType::Tap, "mark"));
      EXPECT_EQ(c->currentState(), 3);
    }
    for (auto& f : tc.fresh) {
      SCOPED_TRACE("fresh " + f.name);
      Clip* c = r.child(f.name);
      ASSERT_NE(c, nullptr);
      // From 1 to 2 there is a "note" before and after: the name is found again, but the old
      // handle must be null.
      if (before.count(f.name)) {
        EXPECT_EQ(before[f.name].get(), nullptr) << "the old one is gone";
      }
      EXPECT_EQ(c->x, f.x);
      EXPECT_EQ(c->y, f.y);
      EXPECT_EQ(c->alpha, f.alpha);
      EXPECT_EQ(c->visible, f.visible);
      EXPECT_EQ(c->currentState(), 1);
      EXPECT_TRUE(c->filters.empty());
      EXPECT_FALSE(c->hasHandlers(EventType::Tap));
    }
    for (auto& name : tc.gone) {
      SCOPED_TRACE("gone " + name);
      EXPECT_EQ(r.child(name), nullptr);
      EXPECT_EQ(before[name].get(), nullptr);
      EXPECT_FALSE(before[name]);
    }
    // Both the stage and the fixture hold the room; letting go of both frees it before the next
    // case makes another.
    r.removeFromParent();
    room.reset();
  }
}

// A placed child made later still goes beneath the sticker, although a plain append would put it
// on top. The jumps to 4 and back to 1 remove and remake children around it.
TEST_F(PlacementTest, ChildrenAddedByCodeStayOnTopOfPlacedOnes) {
  Clip& r = roomOnStage();
  Clip* sticker = addBox(r, "sticker", 0, 0, 10, 10);
  Handle<> held(sticker);
  r.gotoAndStop(2);  // lamp and a new note are placed
  ASSERT_TRUE(held);
  EXPECT_EQ(r.children().back().get(), sticker);
  r.gotoAndStop(4);
  r.gotoAndStop(1);
  EXPECT_EQ(r.children().back().get(), sticker);
  EXPECT_EQ(r.child("sticker"), sticker);
}

TEST_F(PlacementTest, APlacedChildBroughtToTheFrontStillGoesWithItsSpan) {
  Clip& r = roomOnStage();
  // The sticker lies above the door, so that bringing the door to the front really changes the
  // order.
  addBox(r, "sticker", 0, 0, 10, 10);
  Handle<> door(r.child("door"));
  g_log.clear();
  // Adding a child its parent already has moves it to the end of the list, without making a new
  // object or taking it off the stage.
  r.addChild(door->shared_from_this());
  EXPECT_EQ(r.children().back().get(), door.get());
  EXPECT_TRUE(door->onStage());
  r.gotoAndStop("desk");  // still in the door's span: the same object
  EXPECT_EQ(r.child("door"), door.get());
  r.gotoAndStop("shelf");  // out of it
  EXPECT_FALSE(door);
  EXPECT_NE(r.child("sticker"), nullptr);
}

TEST_F(PlacementTest, ARemovedChildsHandleIsNullEvenWhenItWasPressed) {
  Clip& r = roomOnStage();
  Handle<> door(r.child("door"));
  // Mapped through the door's own position, so that the press lands on it wherever the manifest
  // places it.
  plat::Point p = door->localToGlobal({1, 1});
  rt.input().pointerDown(p);
  r.gotoAndStop("shelf");  // the door is not placed on the shelf view
  // The input still has a press under way, but that must not keep the removed door alive.
  EXPECT_EQ(door.get(), nullptr);
  rt.input().pointerUp(p);  // nothing left to tap, and nothing dangling
}

// The name index of a clip with many children keeps the names whose children went for the next
// ones and drops them once they are many: lookups stay right through both.
TEST_F(PlacementTest, NamesAreFoundRightAfterManyChildrenCameAndWent) {
  auto box = std::make_shared<Clip>();
  auto add = [&](const std::string& name) {
    auto c = std::make_shared<Clip>();
    c->setName(name);
    return box->addChild(c);
  };
  for (int round = 0; round < 3; ++round) {
    std::vector<Clip*> made;
    for (int k = 0; k < 150; ++k) made.push_back(add("n" + std::to_string(round * 100 + k)));
    for (int k = 0; k < 150; k += 2) box->removeChild(made[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 150; ++k) {
      Clip* found = box->child("n" + std::to_string(round * 100 + k));
      EXPECT_EQ(found, k % 2 ? made[static_cast<std::size_t>(k)] : nullptr) << round << " " << k;
    }
    while (!box->children().empty()) box->removeChild(box->children().back().get());
  }
  Clip* first = add("twin");
  Clip* second = add("twin");
  EXPECT_EQ(box->child("twin"), second);
  box->removeChild(second);
  EXPECT_EQ(box->child("twin"), first);
  for (int k = 0; k < 10; ++k) add("filler" + std::to_string(k));
  box->child("filler3")->setName("n1");  // a name whose child went long ago
  EXPECT_EQ(box->child("n1")->name(), "n1");
  EXPECT_EQ(box->child("filler3"), nullptr);
}

}  // namespace
}  // namespace plattest
