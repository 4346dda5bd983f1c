#include <gtest/gtest.h>

#include "shell_game.h"

namespace shelltest {
namespace {

using ShellScores = ShellGame;

// A level's end, as the levels run it: the progress write, then the score.
void endLevel(shell::Mainclass& s, int level) {
  s.lev = level;
  s.incFunc();
  s.scoreFunc(level);
}

TEST_F(ShellScores, ScoreAndProgressWriteFollowTheCountAtTheEnd) {
  struct Case {
    int seconds;
    int score;
  };
  const Case cases[] = {{0, 0}, {1, 5000000}, {7, 714285}, {60, 83333}, {120, 41666}, {3000000, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.seconds));
    freshSaveFolder();
    start();
    shell::Mainclass& s = shell();
    s.timeCount[3] = c.seconds;
    endLevel(s, 3);
    EXPECT_EQ(s.gameScore[3], c.score);
    // The first end writes the count (never a 0) and not yet the score, made after it.
    EXPECT_EQ(record().has("timeCount3"), c.seconds > 0);
    EXPECT_FALSE(record().has("gameScore3"));
    EXPECT_EQ(std::get<double>(*record().get("selectCnt")), 7);

    // The next end of any level 1 to 7 takes the score along, when there is one.
    endLevel(s, 5);
    EXPECT_EQ(record().has("gameScore3"), c.score > 0);
    if (c.score > 0) {
      EXPECT_EQ(std::get<double>(*record().get("gameScore3")), c.score);
    }

    // And the stored values outlive the next run of the program.
    start();
    EXPECT_EQ(shell().timeCount[3], c.seconds);
    EXPECT_EQ(shell().gameScore[3], c.score);
  }
}

TEST_F(ShellScores, StoredResultOfALevelStaysForGood) {
  start();
  shell::Mainclass& s = shell();
  s.timeCount[4] = 10;
  endLevel(s, 4);
  endLevel(s, 2);  // writes level 4's score 500000
  // Played again: the count goes on from the stored one, the end puts the stored one back.
  s.timeCount[4] = 25;
  endLevel(s, 4);
  EXPECT_EQ(s.timeCount[4], 10);
  EXPECT_EQ(s.gameScore[4], 500000);
  EXPECT_EQ(std::get<double>(*record().get("timeCount4")), 10);
}

TEST_F(ShellScores, UnlockedCountRisesToTheLevelAfterTheOneEnded) {
  struct Case {
    int stored;  // 0: none in the record
    int level;
    int expected;
  };
  const Case cases[] = {{0, 1, 7}, {0, 6, 7}, {0, 7, 8}, {8, 2, 8}, {7, 7, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored) + ", level " + std::to_string(c.level));
    freshSaveFolder();
    if (c.stored)
      writeRecord(R"({"selectCnt":{"t":"number","v":)" + std::to_string(c.stored) + "}}");
    start();
    shell().selectCnt = 7;  // as in memory before the record is read back
    endLevel(shell(), c.level);
    EXPECT_EQ(shell().selectCnt, c.expected);
    EXPECT_EQ(std::get<double>(*record().get("selectCnt")), c.expected);
  }
}

TEST_F(ShellScores, CountMovesOnlyWhileNeitherPanelNorDeactivationHoldsIt) {
  struct Case {
    bool panelOpen, inactive;
    int after3s;
  };
  const Case cases[] = {{false, false, 3}, {true, false, 0}, {false, true, 0}, {true, true, 0}};
  start();
  for (const Case& c : cases) {
    shell::Mainclass& s = shell();
    s.timeCount[6] = 0;
    s.optionsVar = c.panelOpen;
    s.gamePauseVar = c.inactive;
    s.startLevelInterval(6);
    rt().advanceBy(3000);
    EXPECT_EQ(s.timeCount[6], c.after3s) << "panel " << c.panelOpen << ", inactive " << c.inactive;
    // The interval fires on regardless.
    EXPECT_TRUE(rt().clock().active(s.tId(6)));
  }
}

TEST_F(ShellScores, ScoreStopsTheLevelsInterval) {
  start();
  shell::Mainclass& s = shell();
  s.startLevelInterval(2);
  int id = s.tId(2);
  rt().advanceBy(2000);
  s.scoreFunc(2);
  EXPECT_FALSE(rt().clock().active(id));
  EXPECT_EQ(s.tId(2), 0);
  rt().advanceBy(5000);
  EXPECT_EQ(s.timeCount[2], 2);
  EXPECT_EQ(s.gameScore[2], 2500000);
}

// Storing a new interval in tIdN stops the one held there: there is never a second.
TEST_F(ShellScores, NewIntervalReplacesTheOneHeld) {
  start();
  shell::Mainclass& s = shell();
  s.startLevelInterval(5);
  int first = s.tId(5);
  s.startLevelInterval(5);
  EXPECT_FALSE(rt().clock().active(first));
  int own = rt().clock().interval(1000, plat::unbound, [&s] { s.timerFunc(5); });
  s.setTId(5, own);
  rt().advanceBy(3000);
  EXPECT_EQ(s.timeCount[5], 3);
}

TEST_F(ShellScores, ReloadTakesOnlyWhatTheRecordHolds) {
  start();
  shell::Mainclass& s = shell();
  s.gameScore[1] = 40, s.timeCount[1] = 4;
  s.final_refresh();
  EXPECT_EQ(s.gameScore[1], 40);
  EXPECT_EQ(s.timeCount[1], 4);
  record().set("gameScore1", 90.0);
  s.final_refresh();
  EXPECT_EQ(s.gameScore[1], 90);
  EXPECT_EQ(s.timeCount[1], 4);
}

}  // namespace
}  // namespace shelltest
