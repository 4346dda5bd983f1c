// Delays and intervals on the virtual clock, and how the runtime interleaves them with frames.
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "tests/platform/runtime_harness.h"

namespace plattest {
namespace {

using plat::Clip;
using plat::Ms;
using Log = std::vector<std::string>;

// Checks the order, timing and cancelling of timers by letting callbacks write to a log and
// comparing it with the expected one. Time is virtual and moves only when a test advances the
// runtime, which runs due timers and frames on the way. Table-driven tests pass the fixture to
// each case, so that callbacks can share `log`, `id` and `runs`. Within one test the clock is not
// reset between cases, so a case clears what the last one left and measures from its own start.
class ClockTest : public RuntimeTest {
 public:
  plat::Clock& clock() { return rt.clock(); }
  // A callback that logs "what@now".
  std::function<void()> note(std::string what) {
    // The time is read when the callback fires, not when it is made, so the entry shows the real
    // firing time.
    return [this, what] { log.push_back(what + "@" + std::to_string(clock().now())); };
  }
  Log log;
  int id = 0, runs = 0;  // for callbacks that clear a timer by its id
};

TEST_F(ClockTest, IdsAreNeverZeroAndNeverRepeat) {
  std::set<int> ids;
  Clip* owner = addBox(*stage, "owner", 0, 0, 1, 1);
  for (int i = 0; i < 50; ++i) {
    ids.insert(clock().delay(i, plat::unbound, [] {}));
    ids.insert(clock().interval(i + 1, plat::unbound, [] {}));
    ids.insert(clock().delay(i, owner, [] {}));
    ids.insert(clock().interval(i + 1, owner, [] {}));
  }
  EXPECT_EQ(ids.size(), 200u);
  EXPECT_EQ(ids.count(0), 0u);
}

TEST_F(ClockTest, TimersDueAtTheSameInstantFireInCreationOrder) {
  clock().delay(300, plat::unbound, [this] {
    note("a")();
    clock().delay(0, plat::unbound,
                  note("zero"));  // made while 300 is being run: after everything due then
  });
  rt.advanceTo(100);
  clock().delay(200, plat::unbound, note("b"));
  int i = clock().interval(100, plat::unbound, note("c"));
  rt.advanceTo(300);
  clock().clear(i);
  EXPECT_EQ(log, (Log{"c@200", "a@300", "b@300", "c@300", "zero@300"}));
}

// `arrange` runs the given script from one kind of context, such as a tap, and returns before a
// further frame is asked for.
struct ZeroCase {
  const char* where;
  std::function<void(ClockTest&, std::function<void()> script)> arrange;
};

TEST_F(ClockTest, AZeroDelayRunsAfterItsScriptAndBeforeTheNextFrame) {
  // The script logs, makes a 0 ms delay, logs again; a frame listener logs each frame.
  auto script = [this] {
    log.push_back("script");
    clock().delay(0, plat::unbound, [this] { log.push_back("delay"); });
    log.push_back("script end");
  };
  const std::vector<ZeroCase> cases = {
      {"a tap handler",
       [](ClockTest& t, std::function<void()> s) {
         Clip* b = addBox(*t.stage, "b", 0, 0, 10, 10);
         b->on(plat::EventType::Tap, "s", [s](plat::Event&) { s(); });
         t.rt.input().pointerDown({5, 5});
         t.rt.input().pointerUp({5, 5});
       }},
      {"a state script",
       [](ClockTest& t, std::function<void()> s) {
         auto c = std::make_shared<Clip>();
         t.stage->addChild(c);
         c->onState(1, s);
         c->gotoAndStop(1);
       }},
      {"a timer",
       [](ClockTest& t, std::function<void()> s) {
         t.clock().delay(1, plat::unbound, s);
         t.rt.advanceBy(1);
       }},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.where);
    log.clear();
    freshStage();
    tc.arrange(*this, script);
    rt.onFrame("frame", [this] { log.push_back("frame"); });
    rt.runFrames(1);
    rt.offFrame("frame");
    EXPECT_EQ(log, (Log{"script", "script end", "delay", "frame"}));
  }
}

TEST_F(ClockTest, AZeroDelayMadeByAFrameListenerRunsInTheSameTurn) {
  int frame = 0;
  rt.onFrame("f", [&] {
    log.push_back("frame" + std::to_string(++frame));
    if (frame == 1) clock().delay(0, plat::unbound, note("delay"));
  });
  rt.runFrames(2);
  EXPECT_EQ(log, (Log{"frame1", "delay@33", "frame2"}));
}

// `fired` is the log expected over that second, with times counted from the start of the case.
struct ClearCase {
  const char* what;
  std::function<void(ClockTest&)> arrange;  // runs at 0; the clock then goes to 1000
  Log fired;
};

TEST_F(ClockTest, AClearedTimerNeverFires) {
  const std::vector<ClearCase> cases = {
      {"cleared before it is due",
       [](ClockTest& t) { t.clock().clear(t.clock().delay(100, plat::unbound, t.note("x"))); },
       {}},
      {"cleared by a timer due at the same instant",
       [](ClockTest& t) {
         t.clock().delay(100, plat::unbound, [&t] {
           t.note("first")();
           t.clock().clear(t.id);
         });
         t.id = t.clock().delay(100, plat::unbound, t.note("second"));
       },
       {"first@100"}},
      {"cleared by a timer earlier in the same turn",
       [](ClockTest& t) {
         int later = t.clock().delay(120, plat::unbound, t.note("later"));
         t.clock().delay(110, plat::unbound, [&t, later] {
           t.note("early")();
           t.clock().clear(later);
         });
       },
       {"early@110"}},
      {"an interval clearing itself on its third run",
       [](ClockTest& t) {
         t.runs = 0;
         t.id = t.clock().interval(100, plat::unbound, [&t] {
           t.note("tick")();
           if (++t.runs == 3) t.clock().clear(t.id);
         });
       },
       {"tick@100", "tick@200", "tick@300"}},
      {"an interval cleared by a delay",
       [](ClockTest& t) {
         int i = t.clock().interval(100, plat::unbound, t.note("tick"));
         t.clock().delay(250, plat::unbound, [&t, i] { t.clock().clear(i); });
       },
       {"tick@100", "tick@200"}},
      {"a delay clearing itself while it runs",
       [](ClockTest& t) {
         t.id = t.clock().delay(100, plat::unbound, [&t] {
           t.clock().clear(t.id);
           t.note("self")();
         });
       },
       {"self@100"}},
      {"clearing 0, an unknown id and a cleared id twice does nothing",
       [](ClockTest& t) {
         int gone = t.clock().delay(50, plat::unbound, [] {});
         t.clock().clear(gone);
         t.clock().delay(100, plat::unbound, t.note("kept"));
         t.clock().clear(0);
         t.clock().clear(987654);
         t.clock().clear(gone);
         t.clock().clear(-1);
       },
       {"kept@100"}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    log.clear();
    Ms base = clock().now();
    ASSERT_EQ(clock().pending(), 0u);
    auto shifted = [&] {  // times from the start of the case
      Log out;
      for (auto& entry : log) {
        auto at = entry.find('@');
        out.push_back(entry.substr(0, at + 1) +
                      std::to_string(std::stoll(entry.substr(at + 1)) - base));
      }
      return out;
    };
    tc.arrange(*this);
    rt.advanceTo(base + 1000);
    EXPECT_EQ(shifted(), tc.fired);
    EXPECT_EQ(clock().pending(), 0u);
  }
}

// `meanwhile` is done to the tree 100 ms into a 200 ms delay, and `fires` tells whether the delay
// must still run.
struct OwnerCase {
  const char* what;
  std::function<void(Clip& room, Clip& owner)> meanwhile;
  bool fires;
};

TEST_F(ClockTest, ADelayBoundToAnOwnerIsDroppedOnceTheOwnerLeavesTheTree) {
  const std::vector<OwnerCase> cases = {
      {"owner stays", [](Clip&, Clip&) {}, true},
      {"owner brought to the front", [](Clip& r, Clip& o) { r.addChild(o.shared_from_this()); },
       true},
      {"owner removed", [](Clip&, Clip& o) { o.removeFromParent(); }, false},
      {"owner removed and put back",
       [](Clip& r, Clip& o) {
         auto keep = o.shared_from_this();
         o.removeFromParent();
         r.addChild(keep);
       },
       false},
      {"owner moved to another parent",
       [](Clip& r, Clip& o) { r.parent()->addChild(o.shared_from_this()); }, false},
      {"owner's parent removed", [](Clip& r, Clip&) { r.removeFromParent(); }, false},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    freshStage();
    Clip* room = addBox(*stage, "room", 0, 0, 10, 10);
    Clip* owner = addBox(*room, "owner", 0, 0, 10, 10);
    addBox(*room, "other", 0, 0, 10, 10);
    plat::ClipPtr keepOwner = owner->shared_from_this();
    int fired = 0;
    clock().delay(200, owner, [&] { ++fired; });
    rt.advanceBy(100);
    tc.meanwhile(*room, *owner);
    EXPECT_EQ(clock().pending(), tc.fires ? 1u : 0u) << "dropped as the owner leaves";
    rt.advanceBy(500);
    EXPECT_EQ(fired, tc.fires ? 1 : 0);
    EXPECT_EQ(clock().pending(), 0u);
  }
}

TEST_F(ClockTest, ABoundIntervalStopsWithItsOwnerAndAnUnboundDelayStillFiresSafely) {
  Clip* owner = addBox(*stage, "owner", 0, 0, 10, 10);
  plat::Handle<> watched(owner);
  int ticks = 0;
  bool sawGone = false;
  clock().interval(100, owner, [&] { ++ticks; });
  clock().delay(500, plat::unbound,
                [&] { sawGone = !watched; });  // unbound: fires whatever happened
  rt.advanceTo(250);
  owner->removeFromParent();  // destroyed
  rt.advanceTo(1000);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(sawGone);
  EXPECT_EQ(clock().pending(), 0u);
}

TEST_F(ClockTest, IntervalsKeepTheirCadenceWithoutDrift) {
  for (Ms period : {100, 7, 250, 1000}) {
    SCOPED_TRACE(period);
    Ms base = clock().now();
    std::vector<Ms> times;
    int id =
        clock().interval(period, plat::unbound, [&] { times.push_back(clock().now() - base); });
    rt.advanceTo(base + 10'000);
    clock().clear(id);
    ASSERT_EQ(times.size(), static_cast<std::size_t>(10'000 / period));
    for (std::size_t k = 0; k < times.size(); ++k)
      ASSERT_EQ(times[k], static_cast<Ms>(k + 1) * period) << "run " << k + 1;
  }
}

TEST_F(ClockTest, AdvanceToRunsFramesAndTimersEachAtItsOwnTime) {
  rt.onFrame("f", note("frame"));
  for (Ms t : {10, 40, 66, 70}) clock().delay(t, plat::unbound, note("t" + std::to_string(t)));
  rt.advanceTo(100);
  // 30 frames a second: frames at 33, 66 and 100; a frame runs before a timer due with it.
  EXPECT_EQ(log,
            (Log{"t10@10", "frame@33", "t40@40", "frame@66", "t66@66", "t70@70", "frame@100"}));
  EXPECT_EQ(clock().now(), 100);
  EXPECT_EQ(rt.frames(), 3);
  rt.advanceTo(120);
  EXPECT_EQ(clock().now(), 120);
  EXPECT_EQ(rt.frames(), 3);
}

TEST_F(ClockTest, MinutesOfGameTimePassInOneCall) {
  int seconds = 0;
  clock().interval(1000, plat::unbound, [&] { ++seconds; });
  rt.advanceBy(10 * 60 * 1000);
  EXPECT_EQ(seconds, 600);
  EXPECT_EQ(rt.frames(), 10 * 60 * 30);
}

TEST_F(ClockTest, ATimeBeyondTheClocksEndIsCutWithoutOverflow) {
  int fired = 0;
  clock().delay(5000, plat::unbound, [&] { ++fired; });
  rt.advanceBy(1);
  rt.advanceBy(std::numeric_limits<Ms>::max());
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(clock().now(), plat::Runtime::kClockEnd);
  rt.advanceBy(std::numeric_limits<Ms>::max());
  rt.advanceBy(-5);
  EXPECT_EQ(clock().now(), plat::Runtime::kClockEnd);
}

TEST_F(ClockTest, FramesBeyondTwoBillionAreCountedInFull) {
  rt.runFrames(3'000'000'000LL);
  EXPECT_EQ(rt.frames(), 3'000'000'000LL);
  EXPECT_EQ(clock().now(), 100'000'000'000LL);  // at 30 frames a second
}

// What ten seconds show: a clip played by a timer, a tween, an interval reading them, a frame
// listener that stops itself. Times and frames are counted from the start.
Log playTenSeconds(plat::Runtime& rt, Clip& stage, bool everyFrameRuns) {
  if (!rt.library().clipClass("lamp")) {
    plat::ClipClass lampClass;
    lampClass.name = "lamp";
    lampClass.states = 4;
    lampClass.loops = false;
    rt.library().addClass(lampClass);
  }
  Clip* lamp = stage.addChild(rt.library().create("lamp"));
  Clip* card = addBox(stage, "card", 0, 0, 10, 10);
  Log log;
  auto& clock = rt.clock();
  const Ms start = clock.now();
  const long long firstFrame = rt.frames();
  auto note = [&](const std::string& what) {
    log.push_back(what + "@" + std::to_string(clock.now() - start) + " f" +
                  std::to_string(rt.frames() - firstFrame) + " s" +
                  std::to_string(lamp->currentState()) + " a" + std::to_string(card->alpha));
  };
  if (everyFrameRuns) rt.onFrame("keep", [] {});
  clock.delay(1000, plat::unbound, [&] { lamp->gotoAndPlay(1); });
  clock.delay(2500, plat::unbound, [&] {
    rt.tweens().to(card, 0.5, {{plat::Prop::Alpha, 0}}, [&] { note("faded"); });
  });
  int tick = clock.interval(700, plat::unbound, [&] { note("tick"); });
  int seen = 0;
  clock.delay(4000, plat::unbound, [&] {
    rt.onFrame("three", [&] {
      note("frame");
      if (++seen == 3) rt.offFrame("three");
    });
  });
  clock.delay(6001, plat::unbound, [&] { note("late"); });
  rt.advanceBy(7000);
  rt.runFrames(45);
  rt.advanceTo(start + 10'000);
  note("end");
  clock.clear(tick);
  rt.offFrame("keep");
  return log;
}

TEST_F(ClockTest, SkippedIdleFramesChangeNothingFrameForFrame) {
  // With a listener on every frame no frame is idle: the run is played frame by frame.
  Log frameByFrame = playTenSeconds(rt, *stage, true);
  freshStage();
  Log skipping = playTenSeconds(rt, *stage, false);
  EXPECT_EQ(skipping, frameByFrame);
  EXPECT_GE(frameByFrame.size(), 20u);
}

}  // namespace
}  // namespace plattest
