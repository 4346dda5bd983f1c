// Tweens of display properties: easing, exact ends, completion, replacement, yoyo, dropping.
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/runtime_harness.h"

namespace plattest {
namespace {

using plat::Clip;
using plat::Ease;
using plat::Prop;
using plat::TweenSpec;

// Frames run at 30 a second, so 500 ms, 1000 ms, 1400 ms ... are frame times.
class TweensTest : public RuntimeTest {
 protected:
  // The x of 10.1 has no exact binary form, nor do the targets 600.7 and 0.3. A tween that ended
  // by computing start + (end - start) could miss its target by a rounding step, which the exact
  // comparisons below would catch.
  void SetUp() override {
    RuntimeTest::SetUp();
    item = addBox(*stage, "item", 10.1, 20, 50, 50);
  }
  // Takes a point on the runtime's clock, not a length of time, so tests that loop over cases add
  // the time at which their case began.
  void at(plat::Ms t) { rt.advanceTo(t); }

  Clip* item = nullptr;
};

struct EaseCase {
  Ease ease;
  // For example, OutQuad at t = 0.5 gives 1 - (1 - 0.5)² = 0.75, and InQuad gives 0.5² = 0.25.
  double halfway;  // the share of the way done at half the time
};

TEST_F(TweensTest, EachEasePassesItsMidpointAndEndsExactlyOnTheTarget) {
  const std::vector<EaseCase> cases = {
      {Ease::Linear, 0.5}, {Ease::OutQuad, 0.75}, {Ease::InQuad, 0.25}, {Ease::InOutQuad, 0.5}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(static_cast<int>(tc.ease));
    item->x = 10.1, item->alpha = 1;
    int done = 0;
    // The clock runs on from case to case, so each case measures from its own start.
    plat::Ms start = rt.clock().now();
    rt.tweens().start(item, {{{Prop::X, 600.7}, {Prop::Alpha, 0.3}}, 1.0, tc.ease, [&] {
                               ++done;
                               EXPECT_EQ(item->x, 600.7);  // final before the callback
                             }});
    at(start + 500);
    EXPECT_NEAR(item->x, 10.1 + (600.7 - 10.1) * tc.halfway, 1e-9);
    // Still short of the 1000 ms end, so the tween must neither have completed nor have landed on
    // its target early.
    at(start + 966);
    EXPECT_EQ(done, 0);
    EXPECT_LT(item->x, 600.7);
    at(start + 1000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(item->x, 600.7);
    EXPECT_EQ(item->alpha, 0.3);
    // A further second shows that the callback is not run again and that the finished tween has
    // left the list.
    at(start + 2000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rt.tweens().count(), 0u);
  }
}

TEST_F(TweensTest, TheDefaultEaseIsOutQuad) {
  item->x = 0;
  rt.tweens().to(item, 1.0, {{Prop::X, 100}});
  // At half time OutQuad gives 0.75 * 100 = 75. The other eases in the table above would give 50
  // or 25, so this value singles it out.
  at(500);
  EXPECT_NEAR(item->x, 75, 1e-9);
}

TEST_F(TweensTest, AZeroSecondTweenAppliesAndCompletesInsideTheCall) {
  std::vector<std::string> log;
  rt.tweens().to(item, 2.0, {{Prop::Y, 900}});  // running; the 0 s tween takes Y over
  rt.tweens().to(item, 0, {{Prop::Y, 350}, {Prop::ScaleX, 3}},
                 [&] { log.push_back("done y=" + std::to_string(int(item->y))); });
  // Logged after the call, so its place in the log proves that the callback ran inside to(). The y
  // in the first entry proves that the value was set before the callback.
  log.push_back("returned");
  EXPECT_EQ(log, (std::vector<std::string>{"done y=350", "returned"}));
  EXPECT_EQ(item->scaleX, 3);
  // This is past the 2 s the replaced tween would have taken. Had it kept running, y would now be
  // 900.
  at(3000);
  EXPECT_EQ(item->y, 350);  // the replaced tween does not pull it back
}

TEST_F(TweensTest, ANewTweenOfAPropertyReplacesTheRunningOneOfThatPropertyOnly) {
  item->x = 0, item->y = 0;
  std::vector<std::string> done;
  rt.tweens().to(item, 1.0, {{Prop::X, 100}, {Prop::Y, 100}}, [&] { done.push_back("first"); });
  at(500);
  // X turns round at 75, its OutQuad value at half time, and gets there by 1500 ms. The first
  // tween goes on with Y alone and still completes at 1000 ms, which is why "first" is logged
  // before "second".
  rt.tweens().to(item, 1.0, {{Prop::X, -50}}, [&] { done.push_back("second"); });
  double last = item->x;
  // A step of 33 ms is slightly shorter than a frame, so a step may bring no new frame and leave x
  // as it was. The check therefore allows equal values.
  for (plat::Ms t = 533; t <= 1500; t += 33) {
    at(t);
    EXPECT_LE(item->x, last) << "x must only head for -50, at " << t;
    last = item->x;
  }
  at(2000);
  EXPECT_EQ(item->x, -50);
  EXPECT_EQ(item->y, 100);  // the first tween kept its Y
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweensTest, ACompletionCallbackMayChainATweenOfTheSameProperty) {
  item->x = 0;
  int backs = 0;
  rt.tweens().to(item, 0.5, {{Prop::X, 100}}, [&] {
    // Starts a tween of X while the previous tween of X is still completing. The end of the old
    // one must not cancel the new one.
    rt.tweens().to(item, 0.5, {{Prop::X, 0}}, [&] { ++backs; });
  });
  at(500);
  EXPECT_EQ(item->x, 100);
  at(1000);
  EXPECT_EQ(item->x, 0);
  EXPECT_EQ(backs, 1);
}

struct Sample {
  plat::Ms t;
  double alpha;
};

TEST_F(TweensTest, AnEndlessYoyoGoesAndComesBackWithAPauseBetweenRuns) {
  item->alpha = 1;
  int completions = 0;
  TweenSpec params;
  params.to = {{Prop::Alpha, 0}};
  params.seconds = 1, params.ease = Ease::Linear, params.yoyo = true, params.repeat = -1;
  params.repeatDelay = 0.5;
  params.onComplete = [&] { ++completions; };
  rt.tweens().start(item, params);
  // Runs: 0..1000 down, pause, 1500..2500 up, pause, 3000..4000 down ...
  const std::vector<Sample> samples = {
      {500, 0.5}, {1000, 0},   {1400, 0}, {2000, 0.5}, {2500, 1},
      {2900, 1},  {3500, 0.5}, {4000, 0}, {60000, 1},  {60500, 0.5},
  };
  // Two runs with their pauses take 2 * (1000 + 500) = 3000 ms. 60000 is exactly 20 such rounds,
  // so alpha is back at 1 and a new run down begins; this also shows that the timing does not
  // drift.
  for (auto [t, alpha] : samples) {
    at(t);
    EXPECT_NEAR(item->alpha, alpha, 1e-9) << "at " << t;
  }
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(rt.tweens().tweening(item, Prop::Alpha));
}

struct RepeatCase {
  const char* what;
  bool yoyo;
  int repeat;
  std::vector<Sample> samples;
  // Counted from the start of the tween. A repeat of 2 means two runs after the first, so 3 * 1000
  // = 3000 ms; a repeat of 1 makes two runs, 2000 ms.
  plat::Ms completesAt;
};

TEST_F(TweensTest, ACountedRepeatRunsAgainThenCompletesOnce) {
  const std::vector<RepeatCase> cases = {
      {"repeat from the start", false, 2, {{500, 0.5}, {1500, 0.5}, {2500, 0.5}}, 3000},
      {"there and back", true, 1, {{500, 0.5}, {1000, 0}, {1500, 0.5}, {2000, 1}}, 2000},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    freshStage();
    Clip* c = addBox(*stage, "blink", 0, 0, 10, 10);
    plat::Ms base = rt.clock().now();
    plat::Ms completedAt = -1;
    TweenSpec params;
    params.to = {{Prop::Alpha, 0}};
    params.seconds = 1, params.ease = Ease::Linear, params.yoyo = tc.yoyo,
    params.repeat = tc.repeat;
    params.onComplete = [&] {
      EXPECT_EQ(completedAt, -1) << "completes once";
      completedAt = rt.clock().now() - base;
    };
    rt.tweens().start(c, params);
    for (auto [t, alpha] : tc.samples) {
      at(base + t);
      EXPECT_NEAR(c->alpha, alpha, 1e-9) << "at " << t;
    }
    at(base + 5000);
    EXPECT_EQ(completedAt, tc.completesAt);
    EXPECT_EQ(c->alpha, tc.yoyo ? 1 : 0);
  }
}

TEST_F(TweensTest, AZeroSecondEndlessTweenNeitherHangsNorStops) {
  TweenSpec blink;  // a flashing hint: a jump every half second
  blink.to = {{Prop::Alpha, 0}};
  blink.yoyo = true, blink.repeat = -1, blink.repeatDelay = 0.5;
  rt.tweens().start(item, blink);
  // The jumps fall at 0, 500 and 1000 ms, and the samples lie about midway between them, clear of
  // the frame on which a jump happens.
  const std::vector<Sample> samples = {{266, 0}, {766, 1}, {1266, 0}};
  for (auto [t, alpha] : samples) {
    at(t);
    EXPECT_EQ(item->alpha, alpha) << "at " << t;
  }
  TweenSpec stuck;  // no length and no pause
  stuck.to = {{Prop::X, 5}};
  stuck.repeat = -1;
  // Runs that use up no time could be repeated without end inside one frame. That the advance to
  // 2000 returns at all is the main check.
  rt.tweens().start(item, stuck);
  at(2000);
  EXPECT_EQ(item->x, 5);
}

struct LeaveCase {
  const char* what;
  std::function<void(Clip& stage, Clip*& item)> leave;
};

TEST_F(TweensTest, AnObjectsTweensAreDroppedWhenItLeavesTheStage) {
  const std::vector<LeaveCase> cases = {
      {"removed", [](Clip&, Clip*& c) { c->removeFromParent(); }},
      {"removed and put back in the same turn",
       [](Clip& s, Clip*& c) {
         // Holds the clip while it has no parent; the test has given up its own reference, so
         // without this one the removal could destroy it before it is added again.
         plat::ClipPtr keep = c->shared_from_this();
         c->removeFromParent();
         s.addChild(keep);
       }},
      {"moved to another parent",
       [](Clip& s, Clip*& c) { s.child("bag")->addChild(c->shared_from_this()); }},
      {"its parent removed",
       [](Clip& s, Clip*& c) {
         plat::ClipPtr keep = c->shared_from_this();
         s.child("shelf")->removeFromParent();
         c = keep.get();
         s.addChild(keep);  // alive, on stage again, but it left
       }},
      {"destroyed",
       [](Clip&, Clip*& c) {
         c->removeFromParent();
         c = nullptr;
       }},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    freshStage();
    addBox(*stage, "bag", 0, 0, 10, 10);
    Clip* shelf = addBox(*stage, "shelf", 0, 0, 10, 10);
    plat::ClipPtr held = box("item", 0, 0, 10, 10);
    Clip* c = shelf->addChild(held);
    // Leaves ownership to the tree, so that removing the clip in the "destroyed" case can really
    // destroy it.
    held.reset();
    int done = 0;
    plat::Ms base = rt.clock().now();
    rt.tweens().to(c, 1.0, {{Prop::X, 600}}, [&] { ++done; });
    at(base + 500);
    // Does not keep the clip alive and gives null once it is gone, so the test can look at the
    // clip afterwards in every case.
    plat::Handle<> watch(c);
    double xThen = c->x;
    tc.leave(*stage, c);
    // Well past the 1000 ms end: a tween that survived would have called back and moved x to 600.
    at(base + 2000);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(rt.tweens().count(), 0u);
    if (Clip* still = watch.get()) {
      EXPECT_EQ(still->x, xThen);
    }
  }
}

}  // namespace
}  // namespace plattest
