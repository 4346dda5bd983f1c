// Taps, bubbling, handler keys and hover tracking.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/runtime_harness.h"

namespace plattest {
namespace {

using plat::Clip;
using plat::EventType;
using plat::Point;
using Log = std::vector<std::string>;

// Points in the middle of the boxes. A and B lie inside P, so A's middle is 100 + 25 = 125 in both
// directions and B's x is 100 + 100 + 25 = 225.
constexpr Point kA{125, 125}, kB{225, 125}, kC{525, 525}, kNothing{5, 5};

// root > P (a container at 100, 100) > A, B side by side; C alone on the root.
class PointerEventsTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    layOut();
  }
  void layOut() {
    stage->setName("root");
    Clip* p = addBox(*stage, "P", 100, 100, 0, 0);
    addBox(*p, "A", 0, 0, 50, 50);
    addBox(*p, "B", 100, 0, 50, 50);
    addBox(*stage, "C", 500, 500, 50, 50);
  }
  Clip& named(const std::string& n) { return n == "root" ? *stage : *stage->find(n); }

  // Logs "event current<target>" for the given events on the given objects.
  void listen(const std::vector<std::string>& names, const std::vector<EventType>& types) {
    // One key serves for all the types, since handlers are kept per object and event type.
    // Listening again under this key on the same object would add nothing.
    for (auto& n : names)
      for (EventType t : types)
        named(n).on(t, "log", [this](plat::Event& ev) {
          log.push_back(std::string(plat::eventName(ev.type)) + " " + ev.currentTarget->name() +
                        "<" + ev.target->name() + ">");
        });
  }
  // Hands over the log and leaves it empty, so a check sees just the events since the last call.
  Log take() { return std::exchange(log, {}); }

  Log log;
};

const std::vector<EventType> kAll = {EventType::TapDown, EventType::TapUp, EventType::Tap,
                                     EventType::Hover, EventType::HoverOut};

struct MoveStep {
  Point to;
  Log events;
};

// Entering goes from the outermost object inwards, leaving from the innermost outwards. From A to
// B their shared parents stay hovered and get nothing. In each entry the target equals the object
// whose handler runs, which shows that hover events are sent to each object and do not bubble.
TEST_F(PointerEventsTest, HoverFollowsThePointerOutBeforeInWithoutBubbling) {
  listen({"root", "P", "P.A", "P.B", "C"}, kAll);
  const std::vector<MoveStep> steps = {
      {kA, {"hover root<root>", "hover P<P>", "hover A<A>"}},
      {{130, 130}, {}},                        // still over A
      {kB, {"hover-out A<A>", "hover B<B>"}},  // P is still hovered: nothing for it
      {kC, {"hover-out B<B>", "hover-out P<P>", "hover C<C>"}},
      {kNothing, {"hover-out C<C>", "hover-out root<root>"}},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("move " + std::to_string(i + 1));
    rt.input().pointerMove(steps[i].to);
    EXPECT_EQ(take(), steps[i].events);
  }
  rt.input().pointerMove(kB);
  take();
  // Leaving the display ends every hover still open, as if the pointer had moved onto nothing.
  rt.input().pointerLeave();
  EXPECT_EQ(take(), (Log{"hover-out B<B>", "hover-out P<P>", "hover-out root<root>"}));
}

// No move comes before the press, as with a finger, so the press itself must bring the hover
// events first. The press then bubbles from A to the root with A as its target throughout. On
// release, tap-up finishes bubbling before tap starts.
TEST_F(PointerEventsTest, ATouchHoversThenPressesAndEventsBubbleWithTargetAndCurrentTarget) {
  listen({"root", "P", "P.A"}, kAll);
  rt.input().pointerDown(kA);
  EXPECT_EQ(take(), (Log{"hover root<root>", "hover P<P>", "hover A<A>", "tap-down A<A>",
                         "tap-down P<A>", "tap-down root<A>"}));
  rt.input().pointerUp(kA);
  EXPECT_EQ(take(), (Log{"tap-up A<A>", "tap-up P<A>", "tap-up root<A>", "tap A<A>", "tap P<A>",
                         "tap root<A>"}));
}

// One gesture: press, then the moves in order, then release.
struct TapCase {
  const char* what;
  Point press;
  std::vector<Point> moves;
  Point release;
  Log events;
};

// The object under the release gets tap-up in any case, but tap follows only if it is also the one
// pressed. What lies between does not matter: wandering over B and nothing and back to A still
// taps.
TEST_F(PointerEventsTest, ATapNeedsPressAndReleaseOnTheSameObject) {
  listen({"P.A", "P.B"}, {EventType::TapDown, EventType::TapUp, EventType::Tap});
  const std::vector<TapCase> cases = {
      {"on A", kA, {}, kA, {"tap-down A<A>", "tap-up A<A>", "tap A<A>"}},
      {"press A, release B", kA, {}, kB, {"tap-down A<A>", "tap-up B<B>"}},
      {"press B, release A", kB, {}, kA, {"tap-down B<B>", "tap-up A<A>"}},
      {"press A, release on nothing", kA, {}, kNothing, {"tap-down A<A>"}},
      {"press on nothing, release A", kNothing, {}, kA, {"tap-up A<A>"}},
      {"press A, wander over B, back to A",
       kA,
       {kB, kNothing, kA},
       kA,
       {"tap-down A<A>", "tap-up A<A>", "tap A<A>"}},
      {"nothing at all", kNothing, {}, kNothing, {}},
  };
  // The cases share one stage. Each ends with a release, so no press is left over for the next.
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    rt.input().pointerDown(tc.press);
    for (Point m : tc.moves) rt.input().pointerMove(m);
    rt.input().pointerUp(tc.release);
    EXPECT_EQ(take(), tc.events);
  }
}

// What the release finds is looked up where the tap-up and tap handlers stand after the press
// has run its handlers: ones moved, attached, detached or destroyed meanwhile.
TEST_F(PointerEventsTest, TheReleaseFindsTheHandlersAsThePressLeftThem) {
  struct Case {
    const char* what;
    std::function<void()> onPress;  // run by C's tap-down handler
    Point release;
    Log events;
  };
  auto logUp = [this](plat::Event& ev) { log.push_back("tap-up " + ev.target->name()); };
  const std::vector<Case> cases = {
      {"a listening clip moved under the pointer",
       [&] { named("P.B").x = -100, named("P.B").y = -100; },
       kNothing,
       {"tap-up B"}},
      {"a handler attached to what is under the pointer",
       [&] { named("C").on(EventType::TapUp, "late", logUp); },
       kC,
       {"tap-up C"}},
      {"a handler detached", [&] { named("P.A").off(EventType::TapUp, "up"); }, kA, {}},
      {"a listening clip destroyed",
       [&] { named("P").removeChild(named("P").child("A")); },
       kA,
       {}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    freshStage();
    layOut();
    named("P.A").on(EventType::TapUp, "up", logUp);
    named("P.B").on(EventType::TapUp, "up", logUp);
    named("C").on(EventType::TapDown, "press", [&](plat::Event&) { tc.onPress(); });
    rt.input().pointerDown(kC);
    rt.input().pointerUp(tc.release);
    EXPECT_EQ(take(), tc.events);
  }
}

// The second A has the same name, place and size, so only the object's identity tells the two
// apart. It gets a handler of its own, because the first one went with the old A; without it the
// empty log would prove nothing.
TEST_F(PointerEventsTest, NoTapWhenThePressedObjectWasReplacedByOneOfTheSameName) {
  listen({"P.A"}, {EventType::Tap});
  rt.input().pointerDown(kA);
  Clip& p = named("P");
  p.removeChild(p.child("A"));
  addBox(p, "A", 0, 0, 50, 50);
  listen({"P.A"}, {EventType::Tap});
  rt.input().pointerUp(kA);
  EXPECT_EQ(take(), Log{});
}

TEST_F(PointerEventsTest, AttachingTheSameKeyAgainAddsNothing) {
  Clip& a = named("P.A");
  // A whole tap on A, giving back what was logged during it.
  auto tap = [&] {
    rt.input().pointerDown(kA);
    rt.input().pointerUp(kA);
    return take();
  };
  auto logger = [this](std::string what) {
    // The text is captured by value, as the handler outlives this call.
    return [this, what](plat::Event&) { log.push_back(what); };
  };
  // A view script attaches its handlers again on every entry.
  a.on(EventType::Tap, "selectfun", logger("first"));
  // The key is already in use for this event, so the first handler stays and "second" is never
  // logged.
  a.on(EventType::Tap, "selectfun", logger("second"));
  a.on(EventType::Tap, "backfun", logger("back"));
  // The same key on another event is a separate handler, and detaching the Tap one leaves it in
  // place.
  a.on(EventType::TapDown, "selectfun", logger("down"));
  EXPECT_EQ(tap(), (Log{"down", "first", "back"}));
  a.off(EventType::Tap, "selectfun");
  EXPECT_TRUE(a.hasHandler(EventType::TapDown, "selectfun"));  // detaching is per event
  EXPECT_EQ(tap(), (Log{"down", "back"}));
  // Detaching a key that was never attached does nothing.
  a.off(EventType::Tap, "nothing");
  a.off(EventType::Tap, "backfun");
  EXPECT_FALSE(a.hasHandlers(EventType::Tap));
  EXPECT_EQ(tap(), (Log{"down"}));
}

// During the first tap, "two" is detached before its turn and does not run, while "three" is
// attached too late and waits for the next tap. On the second tap "one" attaches "three" again;
// the key is taken, so it runs once.
TEST_F(PointerEventsTest, HandlersDetachedOrAttachedDuringAnEventTakeEffectAfterIt) {
  Clip& a = named("P.A");
  a.on(EventType::Tap, "one", [&](plat::Event&) {
    log.push_back("one");
    a.off(EventType::Tap, "two");
    a.on(EventType::Tap, "three", [&](plat::Event&) { log.push_back("three"); });
  });
  a.on(EventType::Tap, "two", [&](plat::Event&) { log.push_back("two"); });
  rt.input().pointerDown(kA);
  rt.input().pointerUp(kA);
  EXPECT_EQ(take(), Log{"one"});
  rt.input().pointerDown(kA);
  rt.input().pointerUp(kA);
  EXPECT_EQ(take(), (Log{"one", "three"}));
}

// A's own handler removes A in the middle of the event. The parent must still be called, with a
// target whose name can be read.
TEST_F(PointerEventsTest, ATapThatRemovesItsTargetStillBubblesSafely) {
  Clip& p = named("P");
  p.child("A")->on(EventType::Tap, "used", [&](plat::Event& ev) { p.removeChild(ev.target); });
  p.on(EventType::Tap, "seen", [&](plat::Event& ev) { log.push_back(ev.target->name()); });
  plat::Handle<> a(p.child("A"));
  rt.input().pointerDown(kA);
  rt.input().pointerUp(kA);
  EXPECT_EQ(take(), Log{"A"});
  // The event kept A alive while it was being delivered; once that is over nothing holds it and
  // the handle is null.
  EXPECT_FALSE(a);
  rt.input().pointerMove(kNothing);  // the removed object was hovered
}

// These listeners are not tied to an object, so they are called over empty ground too. The press
// adds no "move", and after "drag" is detached the move to A goes unseen.
TEST_F(PointerEventsTest, WholeDisplayListenersSeeEveryMoveAndRelease) {
  std::vector<std::string> seen;
  rt.input().onPointerMove("drag",
                           [&](Point p) { seen.push_back("move " + std::to_string(int(p.x))); });
  rt.input().onPointerUp("drop",
                         [&](Point p) { seen.push_back("up " + std::to_string(int(p.x))); });
  rt.input().pointerDown(kA);
  rt.input().pointerMove(kNothing);
  rt.input().pointerMove(kC);
  rt.input().pointerUp(kNothing);
  rt.input().offPointerMove("drag");
  rt.input().pointerMove(kA);
  EXPECT_EQ(seen, (std::vector<std::string>{"move 5", "move 525", "up 5"}));
}

// The cursor is worked out for the object under the pointer and those around it. A shows no hand
// at first, although it never changes itself; once its parent P is a button, the next move onto A
// shows one.
TEST_F(PointerEventsTest, TheHandCursorShowsOverAButtonOrAnythingInIt) {
  named("P.B").buttonMode = true;
  named("C").buttonMode = true;
  const std::vector<std::pair<Point, bool>> cases = {
      {kA, false}, {kB, true}, {kNothing, false}, {kC, true}};
  for (auto [at, hand] : cases) {
    rt.input().pointerMove(at);
    EXPECT_EQ(rt.input().handCursor(), hand) << at.x << "," << at.y;
  }
  named("P").buttonMode = true;
  rt.input().pointerMove(kA);
  EXPECT_TRUE(rt.input().handCursor());
}

}  // namespace
}  // namespace plattest
