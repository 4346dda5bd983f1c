#include "app/game/runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "app/game/script.h"
#include "tests/runner/test_game.h"
#include "tests/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using runner_test::TestButton;
using runner_test::TestDoc;

// The little test game on a fresh runtime, with a runner whose report is kept.
class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  // A new runtime and game, for each case of a table.
  void fresh() {
    runner.reset();
    rt.reset();
    out.str("");
    temp.emplace("runner_test");
    saves = temp->path();
    rt = std::make_unique<plat::Runtime>(plat::Settings{}, true);
    rt->saveFolder = saves;
    runner_test::registerTestGame(rt->library());
    rt->library().loadManifests(fs::path(PLONVIK_TEST_DIR) / "runner" / "assets");
    auto root = rt->library().create("TestDoc");
    doc = static_cast<TestDoc*>(root.get());
    rt->setRoot(root);
    runner = std::make_unique<Runner>(*rt, [this] { return doc->scene.get(); });
    runner->setOutput(out, out);
  }
  void TearDown() override {
    runner.reset();
    rt.reset();
    temp.reset();
  }

  // The name "t.play" is what the runner puts before the line number in its messages, as in
  // "t.play:2: error: ".
  int play(const std::string& script) {
    std::istringstream in(script);
    return runner->run(in, "t.play");
  }
  // Gives the summary, which the runner prints last. If the output is a single line, rfind gives
  // npos, and npos + 1 wraps round to 0, so the whole line is returned.
  std::string lastLine() const {
    std::string s = out.str();
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s.substr(s.rfind('\n') + 1);
  }
  // The path must lead to a TestButton, as the result of find is used without a check.
  int taps(const std::string& path) { return rt->root()->find(path)->as<TestButton>()->taps; }

  std::optional<testfs::TempFolder> temp;
  fs::path saves;
  std::unique_ptr<plat::Runtime> rt;
  TestDoc* doc = nullptr;
  std::unique_ptr<Runner> runner;
  std::ostringstream out;
};

// The steps every test on the game page starts with.
const char* kToGame = "tap play_btn\nwait 0\n";

TEST(ScriptParser, ReadsEveryCommand) {
  struct Case {
    const char* line;
    CommandKind kind;
    std::string path, path2, text;
    long long count;
    plat::Value value;
  };
  const Case cases[] = {
      {"tap a.b", CommandKind::Tap, "a.b", "", "", 0, {}},
      {"press a", CommandKind::Press, "a", "", "", 0, {}},
      {"release a", CommandKind::Release, "a", "", "", 0, {}},
      {"hover level.x", CommandKind::Hover, "level.x", "", "", 0, {}},
      {"unhover a", CommandKind::Unhover, "a", "", "", 0, {}},
      {"tapto level.dial1 3", CommandKind::TapTo, "level.dial1", "", "", 3, {}},
      {"drag a.b to c", CommandKind::Drag, "a.b", "c", "", 0, {}},
      {"wait 1500", CommandKind::Wait, "", "", "", 1500, {}},
      {"frames 0", CommandKind::Frames, "", "", "", 0, {}},
      {"key back", CommandKind::KeyBack, "", "", "", 0, {}},
      {"deactivate", CommandKind::Deactivate, "", "", "", 0, {}},
      {"activate", CommandKind::Activate, "", "", "", 0, {}},
      {"ads ready", CommandKind::AdsReady, "", "", "", 0, {}},
      {"shot level1_start-2", CommandKind::Shot, "", "", "level1_start-2", 0, {}},
      {"expect page playPage", CommandKind::ExpectPage, "", "", "playPage", 0, {}},
      {"expect state a 2", CommandKind::ExpectState, "a", "", "", 2, {}},
      {"expect label a \"zoom 4\"", CommandKind::ExpectLabel, "a", "", "zoom 4", 0, {}},
      {"expect visible a yes", CommandKind::ExpectVisible, "a", "", "", 0, true},
      {"expect visible a no", CommandKind::ExpectVisible, "a", "", "", 0, false},
      {"expect alpha a 0.4", CommandKind::ExpectAlpha, "a", "", "", 0, 0.4},
      {R"(expect text a "say \"hi\" \\ # not a comment")",
       CommandKind::ExpectText,
       "a",
       "",
       "",
       0,
       {}},
      {"expect field open1 true", CommandKind::ExpectField, "open1", "", "", 0, true},
      {"expect field shell.lev -2.5", CommandKind::ExpectField, "shell.lev", "", "", 0, -2.5},
      {"expect field a.b.objectId \"x\"", CommandKind::ExpectField, "a.b.objectId", "", "", 0,
       std::string("x")},
      {"expect field shell.loc1 absent", CommandKind::ExpectField, "shell.loc1", "", "", 0, {}},
      {"expect save level3 absent", CommandKind::ExpectSave, "level3", "", "", 0, {}},
      {"expect save lang \"EN\"", CommandKind::ExpectSave, "lang", "", "", 0, std::string("EN")},
      {"expect url https://a.example/b#c",
       CommandKind::ExpectUrl,
       "",
       "",
       "https://a.example/b#c",
       0,
       {}},
      {"expect ads 0", CommandKind::ExpectAds, "", "", "", 0, {}},
      {"expect exited   # a comment", CommandKind::ExpectExited, "", "", "", 0, {}},
      {"dump", CommandKind::Dump, "", "", "", 0, {}},
      {"  dump level.bar\t", CommandKind::Dump, "level.bar", "", "", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::istringstream in(std::string("# leading comment\n\n") + c.line + "\n");
    Script s = parseScript(in);
    ASSERT_TRUE(s.errors.empty()) << s.errors[0].message;
    ASSERT_EQ(s.commands.size(), 1u);
    const Command& cmd = s.commands[0];
    EXPECT_EQ(cmd.kind, c.kind);
    EXPECT_EQ(cmd.line, 3);
    EXPECT_EQ(cmd.path, c.path);
    EXPECT_EQ(cmd.path2, c.path2);
    if (c.kind == CommandKind::ExpectText)
      EXPECT_EQ(cmd.text, "say \"hi\" \\ # not a comment");
    else
      EXPECT_EQ(cmd.text, c.text);
    EXPECT_EQ(cmd.count, c.count);
    EXPECT_EQ(cmd.value, c.value);
  }
}

TEST_F(RunnerTest, UnreadableLinesAreErrorsWithTheirLineAndNothingIsPlayed) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"jump play_btn", "unknown command 'jump'"},
      {"\"tap\" play_btn", "starts with a command"},
      {"tap", "tap: missing PATH"},
      {"tap a b", "tap: unexpected 'b'"},
      {"tap a..b", "empty name"},
      {"tap \"play_btn\"", "without quotes"},
      {"tapto level.dial1 0", "N must be a whole number (1 or more)"},
      {"tapto level.dial1", "missing N"},
      {"drag a b", "expected 'to', not 'b'"},
      {"drag a to", "missing PATH2"},
      {"wait soon", "MS must be a whole number"},
      {"wait -5", "MS must be a whole number (0 or more)"},
      {"frames 1.5", "N must be a whole number"},
      {"key home", "expected 'back', not 'home'"},
      {"ads", "missing ready"},
      {"activate now", "unexpected 'now'"},
      {"shot", "shot: missing NAME"},
      {"shot ../level1", "NAME '../level1' must be 1 to 64 letters, digits, _ or -"},
      {"shot \"a b\"", "NAME 'a b' must be"},
      {"shot a.png", "NAME 'a.png' must be"},
      {"shot a b", "unexpected 'b'"},
      {"expect colour a red", "unknown check 'colour'"},
      {"expect", "missing what to expect"},
      {"expect visible a maybe", "expected yes or no"},
      {"expect alpha a half", "X must be a number"},
      {"expect alpha a nan", "X must be a number"},
      {"expect field open1 yes", "VALUE must be true, false, a number, absent or a quoted text"},
      {"expect save k maybe", "VALUE must be true, false, a number, absent or a quoted text"},
      {"expect text a \"open", "not closed"},
      {"expect text a \"x\"y", "followed by a space"},
      {"expect exited now", "unexpected 'now'"},
      // Time is bounded to a simulated day a line, counts read as 64-bit numbers.
      {"wait 86400001", "MS 86400001 is too large (at most 86400000)"},
      {"wait 1000000000", "MS 1000000000 is too large"},
      {"wait 9223372036854775807", "MS 9223372036854775807 is too large"},
      {"wait 99999999999999999999", "MS '99999999999999999999' is too large"},
      {"frames 2592001", "N 2592001 is too large (at most 2592000)"},
      {"frames 2147483648", "N 2147483648 is too large"},
      {"frames 4294967297", "N 4294967297 is too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    out.str("");
    EXPECT_EQ(play(std::string("tap play_btn\n") + c.line + "\n"), 2);
    std::string report = out.str();
    EXPECT_NE(report.find("t.play:2: error: "), std::string::npos) << report;
    EXPECT_NE(report.find(c.message), std::string::npos) << report;
    EXPECT_EQ(lastLine(), "0 passed, 1 failed");
    EXPECT_EQ(rt->root()->currentLabel(), "title");  // line 1 was not played
  }
}

// Waits and frames of a script add up to at most a simulated week: the line that goes past it is
// an error, said once however many lines follow, before anything is played.
TEST_F(RunnerTest, AScriptsWholeGameTimeIsBoundedToASimulatedWeek) {
  auto days = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "wait 86400000\n";
    return s;
  };
  EXPECT_TRUE(parseScript(days(7) + "frames 0\nwait 0\n").errors.empty());
  EXPECT_TRUE(parseScript(days(6) + "wait 86399999\nframes 1\n", ScriptLimits::forFrameRate(1000))
                  .errors.empty());
  struct Case {
    const char* what;
    std::string script;
    int line;  // the one that goes past
  };
  const Case cases[] = {
      {"a millisecond past", days(7) + "wait 1\n", 8},
      {"a frame past", days(6) + "frames 2592000\nframes 1\n", 8},
      {"past among comments and checks",
       "# a long week\n\n" + days(3) + "expect page title\n" + days(4) + "tap play_btn\n" + days(1),
       12},
      {"far past", days(10'000), 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    EXPECT_EQ(play(c.script), 2);
    const std::string report = out.str();
    const std::string said = "t.play:" + std::to_string(c.line) +
                             ": error: the waits and frames up to here ask for more game time "
                             "than a script may play in all (at most 604800000 ms)\n";
    EXPECT_EQ(report, said + "0 passed, 1 failed\n");
    EXPECT_EQ(rt->clock().now(), 0);  // nothing was played
  }
}

TEST_F(RunnerTest, EveryBadLineIsReported) {
  EXPECT_EQ(play("wait x\nexpect page title\nfly\n"), 2);
  EXPECT_NE(out.str().find("t.play:1: error:"), std::string::npos);
  EXPECT_NE(out.str().find("t.play:3: error:"), std::string::npos);
  EXPECT_EQ(lastLine(), "0 passed, 2 failed");
}

TEST_F(RunnerTest, APointerCommandOnAnObjectThatCannotBeTappedEndsTheScript) {
  struct Case {
    const char* before;
    const char* line;
    const char* message;
  };
  // A path that begins with level is looked up in the scene, which does not exist on the title
  // page; hence the different messages for level paths with and without kToGame.
  const Case cases[] = {
      {"", "tap nothere", "no 'nothere' in the document object"},
      {"", "tap play_btn.label", "no 'label' in 'play_btn'"},
      {"", "tap level.dial1", "there is no level scene now"},
      {"", "press hidden_btn", "'hidden_btn' is not shown"},
      {"", "hover hidden_btn", "'hidden_btn' is not shown"},
      {"", "unhover hidden_btn", "'hidden_btn' is not shown"},
      {"", "tap offscreen_btn", "no part of 'offscreen_btn' is on the display"},
      {kToGame, "tap level.bar_mc.slot3", "no part of 'level.bar_mc.slot3' is on the display"},
      {kToGame, "tap level.nothing", "no 'nothing' in 'level'"},
      {kToGame, "drag level.thing1 to level.nothing", "no 'nothing' in 'level'"},
      {kToGame, "tapto level.ghost 2", "no 'ghost' in 'level'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    fresh();
    // The added check would fail if it were played and make the count 2 failed, so a summary of 1
    // failed proves that the script ended at the bad command.
    std::string script = std::string(c.before) + c.line + "\nexpect page nowhere\n";
    int line = c.before[0] ? 3 : 1;
    EXPECT_EQ(play(script), 1);
    std::string report = out.str();
    EXPECT_NE(report.find("t.play:" + std::to_string(line) + ": " + c.line + ": " + c.message),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("the rest of the script is not played"), std::string::npos);
    EXPECT_EQ(lastLine(), "0 passed, 1 failed");  // the expect line was not played
  }
}

TEST_F(RunnerTest, ACoveringBlockerTakesTheTapWithAWarning) {
  // A covered target is not a failure: the tap is still made and goes to the object on top. So the
  // return value is 0 and the button counts no tap.
  EXPECT_EQ(play("tap covered_btn\n"), 0);
  EXPECT_EQ(taps("covered_btn"), 0);
  EXPECT_NE(out.str().find("t.play:1: warning: 'cover' (Blocker) takes the pointer meant for "
                           "'covered_btn' at (550, 125)"),
            std::string::npos)
      << out.str();
  // Warnings have their own counter and do not appear in the summary line.
  EXPECT_EQ(runner->warnings(), 1);
  EXPECT_EQ(lastLine(), "0 passed, 0 failed");
}

TEST_F(RunnerTest, ATapAimsAtThePartShownThroughAMask) {
  EXPECT_EQ(play(std::string(kToGame) + "tap level.bar_mc.slot2\n"), 0);
  // No warning means that the point chosen for the tap hit slot2 itself. The tap count below
  // confirms that the button received it.
  EXPECT_EQ(runner->warnings(), 0) << out.str();
  EXPECT_EQ(doc->scene->find("bar_mc.slot2")->as<TestButton>()->taps, 1);
}

TEST_F(RunnerTest, TapToStopsAfterAsManyTapsAsTheClipHasStates) {
  // stuck1 has 3 states and stays on the first, so tapto gives up after 3 taps; without a limit it
  // would tap for ever. The check after it would pass on the game page, so 0 passed shows that the
  // script ended.
  EXPECT_EQ(play(std::string(kToGame) + "tapto level.stuck1 2\nexpect page game\n"), 1);
  EXPECT_NE(out.str().find("t.play:3: tapto level.stuck1 2: 'level.stuck1' still shows state 1 "
                           "after 3 taps"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(doc->scene->find("stuck1")->as<TestButton>()->taps, 3);
  EXPECT_EQ(lastLine(), "0 passed, 1 failed");

  fresh();
  // A state beyond the clip's last one can only be noticed during play, when the clip is known, so
  // this returns 1 and not 2.
  EXPECT_EQ(play(std::string(kToGame) + "tapto level.dial1 5\n"), 1);
  EXPECT_NE(out.str().find("'level.dial1' has only 4 states"), std::string::npos) << out.str();
}

TEST_F(RunnerTest, FailedExpectationsNameTheirLineAndTheRunGoesOn) {
  struct Case {
    const char* line;
    const char* report;  // after "t.play:3: "
  };
  const Case cases[] = {
      {"expect page title", "expected page \"title\" got \"game\""},
      {"expect state level.dial1 3", "expected 'level.dial1' state 3 got 2"},
      {"expect state level.ghost 3",
       "expected 'level.ghost' got no object (no 'ghost' in 'level')"},
      {"expect label level closeup", "expected 'level' label \"closeup\" got \"room\" (state 1)"},
      {"expect visible level.dial1 no", "expected 'level.dial1' visible no got yes"},
      {"expect alpha level.dial1 0.98", "expected 'level.dial1' alpha 0.98 got 1"},
      {"expect text level.dial1 \"x\"", "expected 'level.dial1' text \"x\" got no text field"},
      // A text matches whole: a part of it, or more than it, is another text.
      {"expect text level.note_txt \"Escape\"",
       "expected 'level.note_txt' text \"Escape\" got \"Escape room\""},
      {"expect text level.note_txt \"Escape room!\"",
       "expected 'level.note_txt' text \"Escape room!\" got \"Escape room\""},
      // A clip is seen only when every object above it is shown, whatever its own flag says.
      {"expect visible level.shut_mc.inner yes",
       "expected 'level.shut_mc.inner' visible yes got no (an object above it is hidden)"},
      {"expect field open1 true", "expected field open1 true got false"},
      {"expect field level.dial1.state 3", "expected field level.dial1.state 3 got 2"},
      {"expect field shell.backs 2", "expected field shell.backs 2 got 0"},
      {"expect field shell.nothing 2",
       "expected field shell.nothing 2 got no field 'nothing' on the document object (TestDoc)"},
      {"expect field level.ghost.x 2",
       "expected field level.ghost.x 2 got no object (no 'ghost' in 'level')"},
      {"expect save dropped true", "expected save dropped true got absent"},
      {"expect url \"https://a.example\"", "expected url \"https://a.example\" got \"\""},
      {"expect ads 1", "expected ads 1 got 0 (0 requests, 0 shows)"},
      {"expect exited", "expected exited got still running"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    fresh();
    EXPECT_EQ(play(std::string(kToGame) + c.line + "\nexpect page game\n"), 1);
    EXPECT_NE(out.str().find(std::string("t.play:3: ") + c.report), std::string::npos) << out.str();
    EXPECT_EQ(lastLine(), "1 passed, 1 failed");  // the line after it was still played
  }
}

TEST_F(RunnerTest, ValuesMatchWithinTheirTolerance) {
  // Alpha is compared loosely: 0.991 against 1 is off by 0.009 and passes, while 0.98 fails in the
  // test above. A field is compared closely: 1.0000001 is off by 1e-7 and passes, 1.00001 is off
  // by 1e-5 and fails.
  EXPECT_EQ(play(std::string(kToGame) +
                 "expect alpha level.dial1 0.991\n"
                 "expect field level.dial1.alpha 1.0000001\n"
                 "expect field level.dial1.alpha 1.00001\n"       // beyond 1e-6
                 "expect field level.dial1.visible \"true\"\n"),  // a text is not a boolean
            1);
  EXPECT_EQ(lastLine(), "2 passed, 2 failed");
}

TEST_F(RunnerTest, RuntimeErrorsCountAsFailuresAtTheirLine) {
  // Raised before the script begins, so it belongs to no line and is reported as happening at
  // start-up.
  rt->error("something went wrong while starting");
  EXPECT_EQ(play("expect page title\ntap bad_btn\nexpect page title\n"), 1);
  std::string report = out.str();
  EXPECT_NE(report.find("t.play: at start-up: runtime error: something went wrong"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("t.play:2: runtime error: "), std::string::npos) << report;
  EXPECT_NE(report.find("nowhere"), std::string::npos) << report;
  EXPECT_EQ(lastLine(), "2 passed, 2 failed");
}

TEST_F(RunnerTest, AnExceptionFromTheGameEndsTheScriptAtItsLine) {
  // Unlike a recorded runtime error, an exception ends the script: the last check would pass but
  // is not played, which leaves 1 passed. The exception must not reach the test itself.
  EXPECT_EQ(play("expect page title\ntap throw_btn\nexpect page title\n"), 1);
  EXPECT_NE(out.str().find("t.play:2: tap throw_btn: the game threw an exception: broken button"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(lastLine(), "1 passed, 1 failed");
}

TEST_F(RunnerTest, OnlyChecksMayFollowTheExit) {
  // The two checks count as passed and the dump counts as neither, so the summary says 2 passed.
  EXPECT_EQ(play("tap quit_btn\nexpect exited\ndump\nexpect page title\n"), 0);
  EXPECT_EQ(lastLine(), "2 passed, 0 failed");

  fresh();
  EXPECT_EQ(play("tap quit_btn\nexpect exited\nwait 10\nexpect page title\n"), 2);
  EXPECT_NE(out.str().find("t.play:3: error: the game has exited; only expect and dump lines "
                           "may follow: wait 10"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(lastLine(), "1 passed, 1 failed");
}

// A window tool takes its pictures where the script says, after what the lines before did.
TEST_F(RunnerTest, AShotLineHandsItsNameToTheWindowToolAndDoesNothingHeadless) {
  const std::string script = std::string("shot first\n") + kToGame + "shot second\n";
  EXPECT_EQ(play(script), 0) << out.str();
  EXPECT_EQ(rt->root()->currentLabel(), "game");
  fresh();
  std::vector<std::pair<std::string, std::string>> shots;
  runner->setShot(
      [&](const std::string& name) { shots.emplace_back(name, rt->root()->currentLabel()); });
  EXPECT_EQ(play(script), 0) << out.str();
  const std::vector<std::pair<std::string, std::string>> expected = {{"first", "title"},
                                                                     {"second", "game"}};
  EXPECT_EQ(shots, expected);
}

TEST_F(RunnerTest, DumpListsTheTreeBelowAPath) {
  EXPECT_EQ(play(std::string(kToGame) + "dump level.bar_mc\n"), 0);
  // Each level of the tree is indented by two spaces, and positions are relative to the parent:
  // slot1 is at (0, 0) inside a bar that is itself at (0, 700).
  EXPECT_NE(out.str().find("bar_mc (Bar) state 1/1 visible alpha 1 at (0, 700)\n"
                           "  slot1 (TestButton) state 1/1 visible alpha 1 at (0, 0)\n"),
            std::string::npos)
      << out.str();
}

TEST_F(RunnerTest, PlaysTheSampleScriptEndToEnd) {
  fs::path script = fs::path(PLONVIK_TEST_DIR) / "runner" / "sample.play";
  // This overload opens the script from a path, where play() passes a stream and a name.
  EXPECT_EQ(runner->run(script), 0) << out.str();
  EXPECT_EQ(runner->failed(), 0);
  EXPECT_EQ(runner->warnings(), 0) << out.str();
  // The number is taken from the runner, so checks can be added to the sample script without a
  // change here.
  EXPECT_EQ(lastLine(), std::to_string(runner->passed()) + " passed, 0 failed");
}

TEST_F(RunnerTest, AMissingScriptIsAnError) {
  EXPECT_EQ(runner->run(saves / "none.play"), 2);
  EXPECT_NE(out.str().find("none.play: error: the script cannot be read (no such file)"),
            std::string::npos);
  EXPECT_EQ(lastLine(), "0 passed, 1 failed");
}

TEST_F(RunnerTest, ADayOfWaitingAndADayOfFramesArePlayedInFull) {
  EXPECT_EQ(play("wait 86400000\nframes 2592000\nexpect page title\n"), 0) << out.str();
  EXPECT_EQ(rt->frames(), 2 * 2592000);
  EXPECT_EQ(rt->clock().now(), 2 * 86400000LL);
}

// Stops the test binary when a read that must not block blocks after all.
struct FailIfStuck {
  explicit FailIfStuck(unsigned seconds) { ::alarm(seconds); }
  ~FailIfStuck() { ::alarm(0); }
};

TEST_F(RunnerTest, AScriptThatIsNoRegularFileOfSaneSizeIsRefusedByName) {
  fs::create_directories(saves);
  const fs::path fifo = saves / "pipe.play", big = saves / "big.play";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  { std::ofstream(big) << "wait 1\n"; }
  fs::resize_file(big, 9u << 20);  // sparse: refused by its size before a byte is read
  struct Case {
    fs::path file;
    const char* reason;
  };
  const Case cases[] = {
      {saves, "is a folder, not a file"},
      {"/dev/zero", "is a device, not a regular file"},
      {fifo, "is a pipe (FIFO), not a regular file"},
      {big, "is larger than 8388608 bytes"},
  };
  FailIfStuck guard(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    out.str("");
    EXPECT_EQ(runner->run(c.file), 2);
    EXPECT_NE(
        out.str().find(c.file.string() + ": error: the script cannot be read (" + c.reason + ")"),
        std::string::npos)
        << out.str();
    EXPECT_EQ(lastLine(), "0 passed, 1 failed");
  }
}

TEST_F(RunnerTest, AByteOrderMarkIsSkippedAndBadBytesAreQuotedEscapedAndCut) {
  EXPECT_EQ(play("\xEF\xBB\xBFtap play_btn\nwait 0\nexpect page game\n"), 0) << out.str();

  struct Case {
    std::string line;
    std::string shown;  // how the message quotes the bad word
  };
  const Case cases[] = {
      {std::string("x\0y\xff\x01", 5), "unknown command 'x\\x00y\\xff\\x01'"},
      {"wait \xC3\xA9t\xC3",
       "wait: MS must be a whole number (0 or more), not '\xC3\xA9t\\xc3'"},  // valid UTF-8 kept, a
                                                                              // cut one escaped
      {"\xEF\xBB\xBFtap a", "unknown command '\\ufefftap'"},  // only the first line's
      {std::string(10u << 20, 'w'), "unknown command '" + std::string(60, 'w') + "...'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    fresh();
    EXPECT_EQ(play("wait 0\n" + c.line + "\n"), 2);
    EXPECT_NE(out.str().find("t.play:2: error: " + c.shown), std::string::npos)
        << out.str().substr(0, 300);
    EXPECT_LT(out.str().size(), 300u);
  }
}

}  // namespace
}  // namespace game
