// States, labels, playing, and when state scripts run.
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/runtime_harness.h"

namespace plattest {
namespace {

using plat::Clip;
using plat::ClipPtr;

// Shared by the whole file because Locker's scripts are set up in its constructor, where no local
// variable of a test can be reached. SetUp empties it for each test.
std::vector<std::string> g_log;

// Registers its scripts by label in its constructor, before the library gives it its class.
class Locker : public plat::Clip {
 public:
  Locker() {
    // At this point the clip has no labels yet, so the label has to be kept and matched to a state
    // later. The logged number shows which state it was matched to.
    onState("shut", [this] { g_log.push_back("shut:" + std::to_string(currentState())); });
    onState("open", [this] { g_log.push_back("open:" + std::to_string(currentState())); });
  }
};

class TimelineTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_log.clear();
    rt.library().registerClass<Locker>("Locker");
    loadTestManifest(rt.library());
  }

  // A Panel on stage as "panel" whose scripts log "sN" for each state N entered.
  Clip& panelOnStage() {
    // Joining the stage runs the script of state 1, so the log is cleared afterwards and tests see
    // only their own actions. The returned reference stays good while the stage holds the clip,
    // that is, until removeFromParent.
    ClipPtr p = rt.library().create("Panel");
    p->setName("panel");
    for (int s = 1; s <= p->totalStates(); ++s)
      p->onState(s, [s] { g_log.push_back("s" + std::to_string(s)); });
    stage->addChild(p);
    g_log.clear();
    return *p;
  }
};

// One action on a new panel and everything it should leave behind: scripts run, state, label and
// error.
struct GotoCase {
  const char* what;
  std::function<void(Clip&)> act;
  std::vector<std::string> scripts;  // the state scripts that ran, in order
  int state;
  std::string label;
  std::string reported;  // a part of the error message, empty when none is expected
};

TEST_F(TimelineTest, GoToRunsTheEnteredStateScriptInsideTheCall) {
  // Panel has four states, counted from 1: intro, zoom1, zoom2 and outro. Going to the state
  // already shown still runs its script, but nextState and prevState at the ends run nothing and
  // report nothing. A failed go-to leaves the state alone and adds one error.
  const std::vector<GotoCase> cases = {
      {"stop by number", [](Clip& c) { c.gotoAndStop(2); }, {"s2"}, 2, "zoom1", ""},
      {"stop by label", [](Clip& c) { c.gotoAndStop("zoom2"); }, {"s3"}, 3, "zoom2", ""},
      {"two go-tos run both, in order",
       [](Clip& c) {
         c.gotoAndStop(2);
         c.gotoAndStop("outro");
       },
       {"s2", "s4"},
       4,
       "outro",
       ""},
      {"a go-to to the shown state runs its script again",
       [](Clip& c) {
         c.gotoAndStop(1);
         c.gotoAndStop("intro");
       },
       {"s1", "s1"},
       1,
       "intro",
       ""},
      {"next and next",
       [](Clip& c) { c.nextState(), c.nextState(); },
       {"s2", "s3"},
       3,
       "zoom2",
       ""},
      {"previous at the first state does nothing",
       [](Clip& c) { c.prevState(); },
       {},
       1,
       "intro",
       ""},
      {"next at the last state does nothing",
       [](Clip& c) {
         c.gotoAndStop(4);
         c.nextState();
       },
       {"s4"},
       4,
       "outro",
       ""},
      {"labels are case-sensitive",
       [](Clip& c) { c.gotoAndStop("Zoom1"); },
       {},
       1,
       "intro",
       "Zoom1"},
      {"unknown label to play",
       [](Clip& c) { c.gotoAndPlay("nowhere"); },
       {},
       1,
       "intro",
       "nowhere"},
      {"state 0", [](Clip& c) { c.gotoAndStop(0); }, {}, 1, "intro", "no state 0"},
      {"state past the last", [](Clip& c) { c.gotoAndPlay(5); }, {}, 1, "intro", "no state 5"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    Clip& panel = panelOnStage();
    // Errors pile up over the cases, so each case compares with the count before its own action.
    std::size_t errorsBefore = rt.errors().size();
    tc.act(panel);
    // Marks the moment the action came back. A script put off until a later frame would be missing
    // before this entry.
    g_log.push_back("returned");
    auto expected = tc.scripts;
    expected.push_back("returned");  // every script ran inside the call
    EXPECT_EQ(g_log, expected);
    EXPECT_EQ(panel.currentState(), tc.state);
    EXPECT_EQ(panel.currentLabel(), tc.label);
    if (tc.reported.empty()) {
      EXPECT_EQ(rt.errors().size(), errorsBefore);
    } else {
      ASSERT_EQ(rt.errors().size(), errorsBefore + 1);
      EXPECT_TRUE(contains(rt.errors().back(), tc.reported)) << rt.errors().back();
      EXPECT_TRUE(contains(rt.errors().back(), "panel")) << rt.errors().back();
    }
    panel.removeFromParent();
  }
}

TEST_F(TimelineTest, AGoToInsideAScriptRunsTheSecondScriptBeforeReturning) {
  Clip& panel = panelOnStage();
  // Replaces the logging script that panelOnStage gave to state 2; if both were kept, "s2" would
  // be logged twice.
  panel.onState(2, [&] {
    g_log.push_back("s2");
    panel.gotoAndStop(3);
    g_log.push_back("s2 after");
  });
  panel.gotoAndStop(2);
  // The inner go-to runs the script of state 3 to its end before the outer script goes on, and the
  // outer call does not set the state back to 2.
  EXPECT_EQ(g_log, (std::vector<std::string>{"s2", "s3", "s2 after"}));
  EXPECT_EQ(panel.currentState(), 3);
}

// A go-to that fails must change neither the state nor whether the clip plays. After each bad call
// the panel is still at 2 and playing, and the next frame takes it to 3.
TEST_F(TimelineTest, AFailedGoToLeavesAPlayingClipPlaying) {
  const std::vector<std::pair<const char*, std::function<void(Clip&)>>> bad = {
      {"stop at an unknown label", [](Clip& c) { c.gotoAndStop("nowhere"); }},
      {"play from an unknown label", [](Clip& c) { c.gotoAndPlay("nowhere"); }},
      {"stop at a state past the last", [](Clip& c) { c.gotoAndStop(9); }},
      {"play from state 0", [](Clip& c) { c.gotoAndPlay(0); }},
  };
  for (const auto& [what, act] : bad) {
    SCOPED_TRACE(what);
    Clip& panel = panelOnStage();
    panel.gotoAndPlay(2);
    act(panel);
    EXPECT_TRUE(panel.isPlaying());
    EXPECT_EQ(panel.currentState(), 2);
    rt.runFrames(1);
    EXPECT_EQ(panel.currentState(), 3);
    panel.removeFromParent();
  }
}

// How a clip of one class moves over a number of frames, with or without a call to play.
struct PlayCase {
  const char* cls;
  bool callPlay;
  int frames;
  std::vector<int> entered;  // states entered by the frames, in order
  bool playingAfter;
};

TEST_F(TimelineTest, APlayingClipAdvancesOneStatePerFrameAndLoopsOrStops) {
  // Spinner has three states, so five frames from state 1 enter 2, 3, 1, 2, 3. OneShot enters 2
  // and 3 and then spends the other three frames stopped.
  const std::vector<PlayCase> cases = {
      {"Spinner", false, 5, {2, 3, 1, 2, 3}, true},  // plays and loops
      {"OneShot", false, 5, {2, 3}, false},          // plays, stops at its last state
      {"Panel", false, 3, {}, false},                // stopped unless told
      {"Panel", true, 5, {2, 3, 4, 1, 2}, true},     // loops by default
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.cls);
    ClipPtr c = rt.library().create(tc.cls);
    std::vector<int> entered;
    for (int s = 1; s <= c->totalStates(); ++s)
      c->onState(s, [&entered, s] { entered.push_back(s); });
    stage->addChild(c);
    // Drops the entry for state 1, which was logged on joining the stage and not by a frame.
    entered.clear();
    if (tc.callPlay) c->play();
    rt.runFrames(tc.frames);
    EXPECT_EQ(entered, tc.entered);
    EXPECT_EQ(c->isPlaying(), tc.playingAfter);
    c->removeFromParent();
  }
}

// The inner clip is reached through its parent, and must not be advanced a second time: one frame
// takes both from state 1 to 2.
TEST_F(TimelineTest, NestedPlayingClipsEachAdvanceOncePerFrame) {
  ClipPtr outer = rt.library().create("Spinner");
  ClipPtr inner = rt.library().create("Spinner");
  outer->addChild(inner);
  stage->addChild(outer);
  rt.runFrames(1);
  EXPECT_EQ(outer->currentState(), 2);
  EXPECT_EQ(inner->currentState(), 2);
  ClipPtr offStage = rt.library().create("Spinner");
  rt.runFrames(1);
  EXPECT_EQ(offStage->currentState(), 1);  // only clips on stage play
}

struct StopCase {
  const char* what;
  bool stopInScript;
  int state;
  bool playing;
};

// The script of state 2 runs inside gotoAndPlay, so playing must not be switched on after it, or
// the stop would be lost. Without the stop, two frames go from 2 to 4.
TEST_F(TimelineTest, AStopInTheScriptOfGotoAndPlayWins) {
  const std::vector<StopCase> cases = {
      {"script stops", true, 2, false},
      {"script does not stop", false, 4, true},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    Clip& panel = panelOnStage();
    panel.onState(2, [&panel, stop = tc.stopInScript] {
      if (stop) panel.stop();
    });
    panel.gotoAndPlay("zoom1");
    rt.runFrames(2);
    EXPECT_EQ(panel.currentState(), tc.state);
    EXPECT_EQ(panel.isPlaying(), tc.playing);
    panel.removeFromParent();
  }
}

// A script may need root(), which leads to the stage only once the clip is on it. Being added to a
// holder off stage is therefore not enough, and leaving and joining again does not count as a
// first time.
TEST_F(TimelineTest, ANewClipsFirstScriptWaitsForTheStageAndRunsOnce) {
  ClipPtr p = rt.library().create("Panel");
  int runs = 0;
  Clip* rootSeen = nullptr;
  p->onState(1, [&] {
    ++runs;
    rootSeen = p->root();
  });
  ClipPtr holder = std::make_shared<Clip>();
  holder->addChild(p);  // not on stage yet
  EXPECT_EQ(runs, 0);
  stage->addChild(holder);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(rootSeen, stage.get());
  holder->removeFromParent();
  stage->addChild(holder);
  EXPECT_EQ(runs, 1);
}

// Only the state shown on joining gets its script. The script of state 1 is skipped, as is any run
// at the time of the go-to itself.
TEST_F(TimelineTest, AGoToBeforeTheStageRunsTheShownStatesScriptOnJoining) {
  ClipPtr p = rt.library().create("Panel");
  for (int s = 1; s <= 4; ++s) p->onState(s, [s] { g_log.push_back("s" + std::to_string(s)); });
  p->gotoAndStop("zoom2");
  EXPECT_TRUE(g_log.empty());
  stage->addChild(p);
  EXPECT_EQ(g_log, (std::vector<std::string>{"s3"}));
}

TEST_F(TimelineTest, ScriptsRegisteredByLabelInAConstructorRun) {
  ClipPtr c = rt.library().create("Locker");
  ASSERT_NE(c->as<Locker>(), nullptr);
  stage->addChild(c);
  c->gotoAndStop("open");
  c->gotoAndStop(1);
  // The first entry comes from joining the stage, the other two from the go-tos. The numbers show
  // that currentState is already the new state when a script runs.
  EXPECT_EQ(g_log, (std::vector<std::string>{"shut:1", "open:2", "shut:1"}));
  EXPECT_TRUE(rt.errors().empty());
}

// The class can be created without a manifest entry, but then has neither of the labels its
// constructor uses. Both scripts and the go-to are reported as errors, and no script runs.
TEST_F(TimelineTest, ALabelScriptOfAClassWithoutTheLabelIsReported) {
  rt.library().registerClass<Locker>("Cupboard");  // a C++ class with no manifest entry
  ClipPtr c = rt.library().create("Cupboard");
  ASSERT_NE(c, nullptr);
  stage->addChild(c);
  c->gotoAndStop("open");
  EXPECT_TRUE(g_log.empty());
  ASSERT_EQ(rt.errors().size(), 3u);  // two scripts and one go-to
  EXPECT_TRUE(contains(rt.errors()[0], "Cupboard")) << rt.errors()[0];
}

}  // namespace
}  // namespace plattest
