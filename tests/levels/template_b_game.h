#pragma once
// A level on the second template in the whole game, in-process, on a fresh save folder: the game
// is brought to the level's game page, and the tests tap, wait and read the scene as a player and
// the script runner would.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "levels/template_b/dial_puzzle.h"
#include "levels/template_b/scene_b.h"
#include "tests/game_harness.h"

namespace templatebtest {

namespace tb = levels::template_b;

// How a new scene comes to its start: the label of the state it is made in, and the delay from
// its main view's entry to the start. Levels seven and eight make theirs in a state without a
// view, which plays on into "bg1" at the next frame.
struct LevelStart {
  const char* firstView = "bg1";
  int startMs = 100;
};
inline constexpr LevelStart kRevisedStart{"", 10};

// Paths start at the level scene. A new scene's start is still ahead when a test begins or
// enters the level again: `toStart()` brings it there.
class TemplateBLevel : public testgame::LevelHarness<tb::SceneB> {
 public:
  explicit TemplateBLevel(int level, LevelStart start = {})
      : testgame::LevelHarness<tb::SceneB>(level, start.firstView), start_(start) {}

  // From a new scene to its main view, the start done.
  void toStart() {
    if (view() != "bg1") {
      rt().runFrames(1);
      ASSERT_EQ(view(), "bg1");
    }
    wait(start_.startMs);
  }
  void setStart(LevelStart start) {
    start_ = start;
    setFirstView(start.firstView);
  }

  tb::StorageBar& bar() { return scene()->bar; }
  bool& flag(const std::string& name) {
    bool* f = scene()->flags.find(name);
    EXPECT_NE(f, nullptr) << name;
    static bool none;
    return f ? *f : none;
  }
  void set(std::initializer_list<const char*> names) {
    for (const char* n : names) flag(n) = true;
  }

  // Taps a dial until it shows the state.
  void turn(const std::string& piece, int state) {
    for (int n = 0; n < 30 && at(piece) && at(piece)->currentState() != state; ++n) tap(piece);
    ASSERT_EQ(at(piece)->currentState(), state) << piece;
  }
  void go(const std::string& label) {
    scene()->changeView(label);
    ASSERT_EQ(view(), label);
  }
  void back() { tap("back_btn"); }
  // The item's icon tapped in the bar, paged to as a player would.
  void select(int item) {
    ASSERT_TRUE(bar().holds(item)) << "item " << item << " is not in the bar";
    int k = bar().refid[static_cast<std::size_t>(item)];
    // A bar that does not page stops the test instead of spinning: no bar has ten pages.
    for (int n = 0; n < 10 && (k - 1) / 5 > bar().scount1; ++n) tap("next_inv");
    for (int n = 0; n < 10 && (k - 1) / 5 < bar().scount1; ++n) tap("prev_inv");
    ASSERT_EQ((k - 1) / 5, bar().scount1) << "the bar does not page to item " << item;
    tap("storagedevice.stobj" + std::to_string(item));
  }
  // Puts an item into the bar as its pickup would, wherever the player found it.
  void give(int item) {
    auto pickup = std::make_shared<plat::Clip>();
    pickup->setName("thing" + std::to_string(item));
    scene()->pickUp(pickup.get());
    ASSERT_TRUE(bar().holds(item)) << "item " << item;
  }
  // Items 1 to `last`, in that order.
  void giveUpTo(int last) {
    for (int n = 1; n <= last; ++n) give(n);
  }
  int itemIn(int slot) { return bar().objectId[static_cast<std::size_t>(slot)]; }
  int ads() { return rt().ads().requests() + rt().ads().shows(); }

  // A dial puzzle's case: its class `cls`, its pieces "cls.stemK" (K from 1) and their
  // `targets`.
  template <class Dial>
  static std::string piece(const Dial& d, std::size_t k) {
    return d.cls + "." + d.stem + std::to_string(k);
  }
  template <class Dial>
  tb::DialPuzzle* puzzle(const Dial& d) {
    return dynamic_cast<tb::DialPuzzle*>(at(d.cls));
  }
  // Every piece turned onto its target, in order.
  template <class Dial>
  void allOnTarget(const Dial& d) {
    for (std::size_t k = 0; k < d.targets.size(); ++k) turn(piece(d, k + 1), d.targets[k]);
  }

  // Turns every piece onto its target with the preconditions already set, then checks the
  // common course of a solution: the advert comes with the solving tap, the pieces are
  // disarmed at once, and 300 ms later the flag is set, the scene shows `after` and the clip
  // `d.opened` there shows its state 2. No second advert comes.
  template <class Dial>
  void expectSolvedThenActs(const Dial& d, const std::string& after) {
    int before = ads();
    allOnTarget(d);
    EXPECT_EQ(ads() - before, 1);
    EXPECT_TRUE(puzzle(d)->solved());
    EXPECT_FALSE(at(piece(d, 1))->buttonMode);
    tap(piece(d, 1));
    EXPECT_EQ(at(piece(d, 1))->currentState(), d.targets[0]);
    wait(299);
    if (!d.sets.empty()) {
      EXPECT_FALSE(flag(d.sets));
    }
    EXPECT_EQ(view(), d.view);
    wait(1);
    if (!d.sets.empty()) {
      EXPECT_TRUE(flag(d.sets));
    }
    EXPECT_EQ(view(), after);
    EXPECT_EQ(at(d.opened)->currentState(), 2);
    EXPECT_EQ(ads() - before, 1);
  }

  // The control sweep: every shown control below `c` with a hand cursor must take the tap
  // aimed at it.
  void expectReachable(plat::Clip* c, const std::string& where) {
    for (auto& kid : c->children()) expectReachable(kid.get(), where);
    if (!c->buttonMode || !c->shownOnStage() || blocked(*c)) return;
    plat::Rect area = game::visibleArea(*c, display());
    if (area.empty()) return;  // a bar icon outside the window, a panel away
    plat::Clip* hit = rt().input().hitTest(area.centre());
    EXPECT_TRUE(game::isWithin(hit, c)) << where << ": '" << c->path() << "' is covered by '"
                                        << (hit ? hit->path() : "nothing") << "'";
    if (tapDownOnly) {
      EXPECT_TRUE(c->hasHandlers(plat::EventType::TapDown)) << where << ": " << c->path();
      EXPECT_FALSE(c->hasHandlers(plat::EventType::Tap) || c->hasHandlers(plat::EventType::TapUp))
          << where << ": '" << c->path() << "' answers more than the tap-down";
    }
    ++checked;
  }
  // The sweep of one clip, with how many shown controls it checked there: a panel whose sweep
  // finds fewer controls than it holds has not been checked.
  int controlsReachable(plat::Clip* c, const std::string& where) {
    int before = checked;
    expectReachable(c, where);
    return checked - before;
  }
  // A disabled arrow lies under its shown blocker on purpose.
  bool blocked(const plat::Clip& c) {
    const char* blocker = c.name() == "next_inv" ? "nhit" : c.name() == "prev_inv" ? "phit" : "";
    plat::Clip* b = *blocker ? scene()->child(blocker) : nullptr;
    return b && b->visible;
  }
  // Every view, closed and then with the flags `opened` set, swept on a new entry each.
  void sweepViews(const std::vector<const char*>& views, const std::vector<const char*>& opened) {
    for (bool open : {false, true}) {
      enterLevel();
      toStart();
      if (open)
        for (const char* f : opened) flag(f) = true;
      for (const char* v : views) {
        go(v);
        wait(150);  // the dials arm
        expectReachable(scene(), std::string(v) + (open ? " opened" : " closed"));
      }
    }
  }
  // No item `hidden` accepts, that is still to be found, may be seen below `c`.
  template <class Hidden>
  void expectNoItemShown(plat::Clip* c, const std::string& where, const Hidden& hidden) {
    for (auto& kid : c->children()) expectNoItemShown(kid.get(), where, hidden);
    if (!hidden(c->numberAfter("thing")) || !c->shownOnStage()) return;
    EXPECT_TRUE(game::visibleArea(*c, display()).empty())
        << where << ": '" << c->path() << "' shows before it can be found";
  }
  int checked = 0;
  bool tapDownOnly = false;  // every control with the hand answers the tap-down alone

 private:
  LevelStart start_;
};

template <int Level>
class TemplateBGame : public TemplateBLevel {
 public:
  TemplateBGame() : TemplateBLevel(Level) {}
};

// A suite over a table of per-level rows: each row names its level, and each case plays it.
template <class Row>
class TemplateBLevels : public TemplateBLevel, public ::testing::WithParamInterface<Row> {
 public:
  TemplateBLevels() : TemplateBLevel(0) {}
  void SetUp() override {
    setLevel(this->GetParam().level);
    setStart(this->GetParam().start);
    TemplateBLevel::SetUp();
  }
  const Row& row() const { return this->GetParam(); }
};

// The rows of a table that a case says something of: a case is instantiated over these, and a
// row it does not apply to is left out rather than skipped.
template <class Row, std::size_t N, class Applies>
std::vector<Row> rowsWhere(const Row (&rows)[N], Applies applies) {
  std::vector<Row> out;
  for (const Row& r : rows)
    if (applies(r)) out.push_back(r);
  return out;
}

}  // namespace templatebtest
