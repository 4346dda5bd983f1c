// Level eight's own clips on a recording scene: the timing game's windows and runs, the tile
// swaps and the clock's drag rules, and what each leaves behind when it goes from the display.
#include <cmath>
#include <string>
#include <vector>

#include "levels/level8/clock_puzzle.h"
#include "levels/level8/tile_puzzle.h"
#include "levels/level8/timing_game.h"
#include "tests/levels/level8_clips_fixture.h"

namespace level8test {
namespace {

using levels::level8::ClockPuzzle;

// ---- The timing game ----

class TimingGameTest : public Level8Clips {
 public:
  plat::Clip* stage() { return at("stage3"); }
  void SetUp() override {
    Level8Clips::SetUp();
    place("gsezb_2163", "stage3");
  }
  // The blinker shown at a rest.
  plat::Clip* blinker(int rest) {
    const char* names[] = {"ersf_2167", "ghkjhkj_2168", "_8wtrg_2172", "_8ydrg_2175"};
    int k = rest == 2 ? 0 : rest == 11 ? 1 : rest == 20 ? 2 : 3;
    return stage()->child(names[k]);
  }
  int intervalId(plat::Clip* blink, const char* field) {
    auto v = blink->field(field);
    return v && plat::isNumber(*v) ? static_cast<int>(std::get<double>(*v)) : 0;
  }
};

TEST_F(TimingGameTest, StateOneOffersNothingAndEachRestShowsItsBlinker) {
  EXPECT_EQ(stage()->currentState(), 1);
  EXPECT_TRUE(stage()->children().empty());
  for (int rest : {2, 11, 20, 30}) {
    stage()->gotoAndStop(rest);
    ASSERT_NE(blinker(rest), nullptr) << rest;
    EXPECT_EQ(blinker(rest)->currentState(), 1);
  }
  stage()->gotoAndStop(41);
  EXPECT_TRUE(at("stage3.lk")->buttonMode);
}

// Each blinker state lasts 600 ms and shows one button, armed; the interval of each state is
// kept in its field.
TEST_F(TimingGameTest, BlinkerAlternatesEvery600Ms) {
  struct Case {
    int rest;
    const char *first, *second, *field1, *field2;
  };
  for (const Case& c : {Case{2, "rb", "rb1", "kt", "kt1"}, Case{11, "ma", "ma2", "kt2", "kt3"},
                        Case{20, "na", "nb", "kt4", "kt5"}, Case{30, "nc", "nd", "kt6", "kt7"}}) {
    SCOPED_TRACE(c.rest);
    stage()->gotoAndStop(c.rest);
    plat::Clip* b = blinker(c.rest);
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(b->currentState(), 1);
      ASSERT_NE(b->child(c.first), nullptr);
      EXPECT_TRUE(b->child(c.first)->buttonMode);
      EXPECT_EQ(b->child(c.second), nullptr);
      EXPECT_TRUE(rt.clock().active(intervalId(b, c.field1)));
      wait(599);
      EXPECT_EQ(b->currentState(), 1);
      wait(1);
      EXPECT_EQ(b->currentState(), 2);
      ASSERT_NE(b->child(c.second), nullptr);
      EXPECT_TRUE(b->child(c.second)->buttonMode);
      EXPECT_FALSE(rt.clock().active(intervalId(b, c.field1)));  // it cleared itself
      EXPECT_TRUE(rt.clock().active(intervalId(b, c.field2)));
      wait(600);
    }
  }
}

// A tap where the blinker's buttons are, some time after the clip came to rest: in the right
// window it plays the good run to the next rest, too early, too late or on the wrong button the
// bad run back to the same rest.
TEST_F(TimingGameTest, TapWindows) {
  struct Case {
    int rest;
    plat::Ms tapAt;
    const char* what;
    int runFirst, steps, arrival;
    const char* flag;  // set on arrival; empty for rest 2
  };
  const Case cases[] = {
      {2, 100, "too early: rb", 3, 4, 2, ""},
      {2, 700, "right: rb1", 8, 3, 11, "open21"},
      {2, 1300, "too late: rb", 3, 4, 2, ""},
      {11, 100, "right: ma", 16, 4, 20, "open22"},
      {11, 700, "wrong: ma2", 12, 3, 11, "open21"},
      {11, 1250, "right again: ma", 16, 4, 20, "open22"},
      {20, 100, "right: na", 25, 5, 30, "open23"},
      {20, 700, "wrong: nb", 21, 3, 20, "open22"},
      {30, 100, "right: nc", 36, 5, 41, "open25"},
      {30, 650, "too late: nd", 31, 4, 30, "open23"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rest) + " " + c.what);
    stage()->gotoAndStop(c.rest);
    scene->flags.clear();
    scene->calls.clear();
    plat::Point where = centreOf(blinker(c.rest)->path());
    wait(c.tapAt);
    tapAt(where);
    EXPECT_EQ(stage()->currentState(), c.runFirst);
    EXPECT_TRUE(blocker()->visible);
    wait(c.steps * 400 - 1);
    EXPECT_NE(stage()->currentState(), c.arrival);
    wait(1);
    EXPECT_EQ(stage()->currentState(), c.arrival);
    EXPECT_FALSE(blocker()->visible);
    if (*c.flag) {
      EXPECT_TRUE(scene->flag(c.flag));
    }
    if (c.arrival == 41)
      EXPECT_EQ(scene->calls, std::vector<std::string>{"freefun4"});
    else
      EXPECT_TRUE(scene->calls.empty());
    // The rest arrived at shows a new blinker in its first state.
    if (c.arrival != 41) {
      EXPECT_EQ(blinker(c.arrival)->currentState(), 1);
    }
  }
}

// Bad run 1 lets the blocker go on its last state, 400 ms before it is back at rest; the other
// bad runs keep it until they are back.
TEST_F(TimingGameTest, BlockerDuringBadRuns) {
  stage()->gotoAndStop(3);
  wait(1199);
  EXPECT_TRUE(blocker()->visible);
  wait(1);
  EXPECT_EQ(stage()->currentState(), 6);
  EXPECT_FALSE(blocker()->visible);
  stage()->gotoAndStop(12);
  wait(800);
  EXPECT_EQ(stage()->currentState(), 14);
  EXPECT_TRUE(blocker()->visible);
}

TEST_F(TimingGameTest, SolvedStateOpensZoom7AndRemovesItem6EachEntry) {
  stage()->gotoAndStop(41);
  stage()->gotoAndStop(41);
  EXPECT_TRUE(scene->flag("open25"));
  tap("stage3.lk");
  EXPECT_EQ(scene->calls, (std::vector<std::string>{"freefun4", "freefun4", "view zoom7"}));
}

// Mended: a blinker that leaves the display (its rest left for a run) loses both its
// intervals at once; the blinker no longer turns.
TEST_F(TimingGameTest, RemovedBlinkerStopsBlinking) {
  stage()->gotoAndStop(2);
  plat::ClipPtr gone = blinker(2)->shared_from_this();
  wait(700);
  int first = intervalId(gone.get(), "kt"), second = intervalId(gone.get(), "kt1");
  ASSERT_TRUE(rt.clock().active(second));
  tapAt(centreOf(gone->path()));
  ASSERT_EQ(stage()->currentState(), 8);
  EXPECT_FALSE(gone->onStage());
  EXPECT_FALSE(rt.clock().active(first));
  EXPECT_FALSE(rt.clock().active(second));
  wait(2000);
  EXPECT_EQ(gone->currentState(), 2);
}

// Mended: a timing game taken from the display in the middle of a run drops the run's delay at
// once; nothing of the run reaches the level.
TEST_F(TimingGameTest, RemovedGameDropsItsRun) {
  stage()->gotoAndStop(8);
  EXPECT_EQ(rt.clock().pending(), 1u);
  plat::ClipPtr gone = stage()->shared_from_this();
  scene->removeChild(gone.get());
  EXPECT_EQ(rt.clock().pending(), 0u);
  wait(2000);
  EXPECT_EQ(gone->currentState(), 8);
  EXPECT_FALSE(scene->flag("open21"));
}

// ---- The tile puzzle ----

class TilePuzzleTest : public Level8Clips {
 public:
  void SetUp() override {
    Level8Clips::SetUp();
    place("dfh_2183", "board", 20, 20);
    at("board")->gotoAndStop(5);
  }
  std::string tile(int k) { return "board.boardpuz.g" + std::to_string(k); }
  int piece(int k) { return at(tile(k))->currentState(); }
  void swap(int a, int b) {
    tap(tile(a));
    tap(tile(b));
  }
};

TEST_F(TilePuzzleTest, StartsReversedAndSwapsByTwoTaps) {
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(piece(k), 19 - k) << k;
  tap(tile(3));
  EXPECT_EQ(piece(3), 16);  // the first tap shows nothing
  tap(tile(7));
  EXPECT_EQ(piece(3), 12);
  EXPECT_EQ(piece(7), 16);
  tap(tile(5));
  tap(tile(5));  // the same tile twice changes nothing and ends the swap
  EXPECT_EQ(piece(5), 14);
  swap(3, 7);
  EXPECT_EQ(piece(3), 16);
}

// The tile a swap's first tap picks shows its frame until the second tap, which the frame lets
// through to the tile; the frame is only a picture, so the swaps go on as before.
TEST_F(TilePuzzleTest, TheFirstTapOfASwapFramesItsTile) {
  auto framed = [&] {
    std::vector<int> out;
    for (int k = 1; k <= 18; ++k)
      if (at(tile(k) + ".picked")->visible) out.push_back(k);
    return out;
  };
  EXPECT_EQ(framed(), std::vector<int>{});
  tap(tile(3));
  EXPECT_EQ(framed(), std::vector<int>{3});
  EXPECT_EQ(piece(3), 16);
  tap(tile(7));
  EXPECT_EQ(framed(), std::vector<int>{});
  EXPECT_EQ(piece(3), 12);
  tap(tile(5));
  tap(tile(5));
  EXPECT_EQ(framed(), std::vector<int>{});
  EXPECT_EQ(piece(5), 14);
  // The last tile of the solving swap is left unframed too.
  swap(3, 7);
  for (int k = 1; k <= 8; ++k) swap(k, 19 - k);
  tap(tile(9));
  EXPECT_EQ(framed(), std::vector<int>{9});
  tap(tile(10));
  EXPECT_EQ(framed(), std::vector<int>{});
  EXPECT_EQ(scene->calls, std::vector<std::string>{"advert"});
}

// The nine mirror swaps, in any order, solve the board on the second tap of the last; the
// advert comes at once, the flag and the board's state 6 300 ms later.
TEST_F(TilePuzzleTest, NineSwapsSolve) {
  const int order[] = {5, 1, 9, 3, 7, 2, 8, 4, 6};
  for (int k : order) {
    EXPECT_TRUE(scene->calls.empty());
    swap(k, 19 - k);
  }
  EXPECT_EQ(scene->calls, std::vector<std::string>{"advert"});
  EXPECT_FALSE(at(tile(1))->buttonMode);
  EXPECT_FALSE(scene->flag("open1"));
  wait(299);
  EXPECT_EQ(at("board")->currentState(), 5);
  wait(1);
  EXPECT_TRUE(scene->flag("open1"));
  EXPECT_EQ(at("board")->currentState(), 6);
  EXPECT_EQ(scene->calls, std::vector<std::string>{"advert"});
}

TEST_F(TilePuzzleTest, BoardLeftBeforeTheWinEndsActsNot) {
  for (int k = 1; k <= 9; ++k) swap(k, 19 - k);
  scene->removeChild(at("board"));
  wait(1000);
  EXPECT_FALSE(scene->flag("open1"));
}

// ---- The clock puzzle ----

class ClockPuzzleTest : public Level8Clips {
 public:
  void SetUp() override {
    Level8Clips::SetUp();
    place("rdg_2023", "clock2", 300, 70);
    place("clockpuz", "clockpuz", 300, 70);
    wait(100);  // the hands arm
  }
  ClockPuzzle* puzzle() { return dynamic_cast<ClockPuzzle*>(at("clockpuz")); }
  plat::Clip* hand(const std::string& h) { return at("clockpuz." + h); }
  // The pointer pressed on a hand, moved in steps and released at `to`.
  void drag(const std::string& h, plat::Point to) {
    plat::Point from = centreOf("clockpuz." + h);
    rt.input().pointerDown(from);
    for (int s = 1; s <= 5; ++s)
      rt.input().pointerMove(
          {from.x + (to.x - from.x) * s / 5.0, from.y + (to.y - from.y) * s / 5.0});
    rt.input().pointerUp(to);
  }
  // "bA": the big hand released on A; "s-": the small hand released on neither target.
  void play(const std::string& move) {
    plat::Point centre = at("clockpuz")->localToGlobal({300, 280});
    plat::Point miss = {centre.x, centre.y + 150};
    plat::Point to = move[1] == 'A'   ? centreOf("clockpuz.hita")
                     : move[1] == 'B' ? centreOf("clockpuz.hitb")
                                      : miss;
    drag(move[0] == 'b' ? "big" : "small", to);
  }
  std::string marks() {
    ClockPuzzle* p = puzzle();
    std::string out;
    for (auto [on, name] : {std::pair{p->t1, "t1"},
                            {p->t2, "t2"},
                            {p->t3, "t3"},
                            {p->t4, "t4"},
                            {p->t6, "t6"},
                            {p->t8, "t8"}})
      if (on) out += std::string(out.empty() ? "" : " ") + name;
    return out;
  }
  bool atHome() {
    return hand("big")->rotation == ClockPuzzle::kBigHome &&
           hand("small")->rotation == ClockPuzzle::kSmallHome;
  }
  bool glowing() { return !at("clock2")->filters.empty(); }
};

TEST_F(ClockPuzzleTest, HandPointsAtThePointer) {
  plat::Point centre = at("clockpuz")->localToGlobal({300, 280});
  struct Case {
    double dx, dy, big, small;
  };
  for (const Case& c : {Case{100, 0, -90, 90}, Case{0, 100, 0, 180}, Case{-100, 0, 90, 270},
                        Case{0, -100, -180, 0}, Case{100, 100, -45, 135}}) {
    rt.input().pointerDown(centreOf("clockpuz.big"));
    rt.input().pointerMove({centre.x + c.dx, centre.y + c.dy});
    EXPECT_EQ(hand("big")->rotation, c.big) << c.dx << "," << c.dy;
    rt.input().pointerUp({0, 0});
    rt.input().pointerDown(centreOf("clockpuz.small"));
    rt.input().pointerMove({centre.x + c.dx, centre.y + c.dy});
    EXPECT_EQ(hand("small")->rotation, c.small) << c.dx << "," << c.dy;
    rt.input().pointerUp({0, 0});
  }
  EXPECT_EQ(ClockPuzzle::angleTo(1, 0), 0);
  EXPECT_EQ(ClockPuzzle::angleTo(-1, -1e-12), -180);
  EXPECT_EQ(ClockPuzzle::angleTo(std::cos(0.3), std::sin(0.3)), 17);  // 17.19 degrees
}

// The drag rules, move by move: marks kept and cleared, the pairings, the hands sent home, the
// glow on the clock and the win, which needs open5.
TEST_F(ClockPuzzleTest, DragRules) {
  struct Case {
    const char* what;
    std::vector<std::string> moves;
    bool open5;
    const char* marks;
    bool home, glow, solved;
  };
  const Case cases[] = {
      {"big on A stays where dropped", {"bA"}, true, "t1", false, false, false},
      {"pairing 1", {"bA", "sB"}, true, "t1 t2 t6", true, true, false},
      {"pairing 1 the other way round", {"sB", "bA"}, true, "t1 t2 t6", true, true, false},
      {"both pairings solve",
       {"bA", "sB", "bB", "sA"},
       true,
       "t1 t2 t3 t4 t6 t8",
       true,
       true,
       true},
      {"pairing 2 first", {"sA", "bB", "sB", "bA"}, true, "t1 t2 t3 t4 t6 t8", true, true, true},
      {"both pairings without open5",
       {"bA", "sB", "bB", "sA"},
       false,
       "t1 t2 t3 t4 t6 t8",
       true,
       true,
       false},
      {"big A then big B keeps t1", {"bA", "bB", "sA"}, true, "t1 t3 t4 t8", true, true, false},
      {"then small on B makes pairing 1",
       {"bA", "bB", "sA", "sB"},
       true,
       "t1 t2 t3 t4 t6 t8",
       true,
       true,
       true},
      {"a small miss sends both home, keeps t1", {"bA", "s-"}, true, "t1", true, false, false},
      {"then small on B pairs with big at home",
       {"bA", "s-", "sB"},
       true,
       "t1 t2 t6",
       true,
       true,
       false},
      {"a big miss clears t1 and t3", {"bA", "bB", "b-"}, true, "", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene->removeChild(at("clockpuz"));
    at("clock2")->filters.clear();
    at("clock2")->gotoAndStop(1);
    scene->flags.clear();
    place("clockpuz", "clockpuz", 300, 70);
    wait(100);
    if (c.open5) scene->setFlag("open5");
    for (const std::string& m : c.moves) play(m);
    EXPECT_EQ(marks(), c.marks);
    EXPECT_EQ(atHome(), c.home);
    EXPECT_EQ(glowing(), c.glow);
    if (c.glow) {
      ASSERT_EQ(at("clock2")->filters.size(), 1u);
      EXPECT_EQ(at("clock2")->filters[0].blurX, 7);
      EXPECT_EQ(at("clock2")->filters[0].quality, 5);
    }
    EXPECT_EQ(scene->flag("open6"), c.solved);
    EXPECT_EQ(at("clock2")->currentState(), c.solved ? 2 : 1);
    EXPECT_FALSE(puzzle()->dragging());
  }
}

TEST_F(ClockPuzzleTest, TipOverBothTargetsCountsAsA) {
  at("clockpuz.hitb")->x = at("clockpuz.hita")->x;
  at("clockpuz.hitb")->y = at("clockpuz.hita")->y;
  play("bA");
  EXPECT_EQ(marks(), "t1");
}

// A press and release with no move between does not end the drag: the hand follows the next
// move, and the release after it is judged.
TEST_F(ClockPuzzleTest, ReleaseBeforeAnyMoveKeepsTheDrag) {
  plat::Point onBig = centreOf("clockpuz.big");
  rt.input().pointerDown(onBig);
  rt.input().pointerUp(onBig);
  EXPECT_TRUE(puzzle()->dragging());
  plat::Point a = centreOf("clockpuz.hita");
  rt.input().pointerMove(a);
  EXPECT_EQ(hand("big")->rotation, -135);
  rt.input().pointerUp(a);
  EXPECT_FALSE(puzzle()->dragging());
  EXPECT_EQ(marks(), "t1");
}

TEST_F(ClockPuzzleTest, HandsArmAfter100Ms) {
  scene->removeChild(at("clockpuz"));
  place("clockpuz", "clockpuz", 300, 70);
  wait(99);
  EXPECT_FALSE(hand("big")->buttonMode);
  play("bA");
  EXPECT_EQ(marks(), "");
  wait(1);
  EXPECT_TRUE(hand("big")->buttonMode);
  EXPECT_TRUE(hand("small")->buttonMode);
}

// Mended: the view changed in the middle of a drag ends the drag and takes the puzzle's
// display-wide listeners with it; the pointer turns nothing of the old puzzle.
TEST_F(ClockPuzzleTest, LeavingMidDragLeavesNoListener) {
  plat::ClipPtr gone = at("clockpuz")->shared_from_this();
  std::string key = puzzle()->listenerKey();
  rt.input().pointerDown(centreOf("clockpuz.big"));
  rt.input().pointerMove(centreOf("clockpuz.hita"));
  ASSERT_TRUE(rt.input().hasPointerListener(key));
  scene->removeChild(gone.get());
  EXPECT_FALSE(rt.input().hasPointerListener(key));
  EXPECT_FALSE(dynamic_cast<ClockPuzzle*>(gone.get())->dragging());
  double was = gone->child("big")->rotation;
  rt.input().pointerMove({10, 10});
  rt.input().pointerUp({10, 10});
  EXPECT_EQ(gone->child("big")->rotation, was);
  EXPECT_FALSE(dynamic_cast<ClockPuzzle*>(gone.get())->t1);
}

}  // namespace
}  // namespace level8test
