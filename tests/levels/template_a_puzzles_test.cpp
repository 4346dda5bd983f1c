// The dial, ordered dial and keyboard mechanism of the first template with level two's values,
// on a small scene of this test that holds level two's flags and the puzzles' views.
#include <gtest/gtest.h>

#include <deque>

#include "level1_game.h"
#include "levels/level2/level2.h"
#include "levels/template_a/bar_clips.h"
#include "levels/template_a/register.h"

namespace level1test {
namespace {

// Builds a small level-two scene by hand inside a level-one game, then plays its dials, ordered
// dial and keyboard through pointer input. SetUp copies the puzzles' tables under test names, adds
// piece and view classes for them to the runtime's library, and only then creates the scene. The
// tests go to a puzzle's view, wait until it arms, tap, and read flags, bar, view label and advert
// count. A label's place in this array plus one is its state number, so s32, the eighth entry, is
// state 8.
const char* const kViews[] = {"idle", "s5",  "s17", "s30", "s37", "s41", "s31", "s32",
                              "s40",  "s42", "s45", "s43", "s34", "s33", "s46", "s4"};

plat::Placement placed(const std::string& name, const std::string& cls, double x, double y,
                       int from, int to) {
  plat::Placement p;
  p.name = name;
  p.className = cls;
  p.x = x, p.y = y;
  p.from = from, p.to = to;
  return p;
}

plat::ClipClass piece(const std::string& name, int states) {
  plat::ClipClass c;
  c.name = name;
  c.states = states;
  c.width = c.height = 60;
  return c;
}

class TemplateAPuzzles : public Level1Game {
 public:
  void SetUp() override {
    Level1Game::SetUp();
    plat::Library& lib = rt().library();
    int views = static_cast<int>(std::size(kViews));
    plat::ClipClass sceneClass;
    sceneClass.name = "t2_scene";
    sceneClass.states = views;
    for (int s = 1; s <= views; ++s) sceneClass.labels[kViews[s - 1]] = s;
    // The puzzles, each on its view, under test names.
    for (const ta::DialSetup& d : levels::level2::tables().dials) {
      ta::DialSetup& setup = dials.emplace_back(d);
      setup.className = "t2_" + d.className;
      std::string pieceClass = setup.className + "_piece";
      lib.addClass(piece(pieceClass, setup.states));
      plat::ClipClass c;
      c.name = setup.className;
      for (int k = 1; k <= setup.pieces; ++k)
        c.children.push_back(placed("s" + std::to_string(k), pieceClass, 80.0 * k, 0, 1, 1));
      lib.addClass(c);
      ta::registerDial(lib, setup);
      int view = viewOf(viewFor(d.className));
      sceneClass.children.push_back(placed("puzzle", setup.className, 100, 100, view, view));
    }
    ordered = levels::level2::tables().orderedDials.front();
    ordered.className = "t2_puzzle9";
    lib.addClass(piece("t2_puzzle9_piece", ordered.states));
    plat::ClipClass nine;
    nine.name = ordered.className;
    nine.children.push_back(placed("s1", "t2_puzzle9_piece", 0, 0, 1, 1));
    lib.addClass(nine);
    ta::registerOrderedDial(lib, ordered);
    sceneClass.children.push_back(
        placed("puzzle", "t2_puzzle9", 100, 100, viewOf("s46"), viewOf("s46")));
    keys = levels::level2::tables().keyboards.front();
    keys.className = "t2_keyboard1";
    lib.addClass(piece("t2_key", 1));
    plat::ClipClass board;
    board.name = keys.className;
    for (int i = 0; i < 46; ++i)
      board.children.push_back(
          placed("b" + std::to_string(i), "t2_key", 70.0 * (i % 12), 70.0 * (i / 12), 1, 1));
    board.children.push_back(placed("backspace", "t2_key", 0, 300, 1, 1));
    board.children.push_back(placed("enter_btn", "t2_key", 100, 300, 1, 1));
    board.children.push_back(placed("key_txt", "TextField", 300, 300, 1, 1));
    lib.addClass(board);
    ta::registerKeyboard(lib, keys);
    sceneClass.children.push_back(
        placed("keybd", keys.className, 100, 100, viewOf("s4"), viewOf("s4")));
    // Level two's bar: 37 icons, item 3 taking item 19 with it.
    lib.addClass(piece("t2_icon", 1));
    lib.registerClass<ta::ItemIcon>("t2_icon");
    plat::ClipClass inventory;
    inventory.name = "t2_inventory";
    for (int k = 1; k <= 20; ++k)
      inventory.children.push_back(
          placed("pos" + std::to_string(k), "a_slot", 0, 2000 + 100.0 * k, 1, 1));
    for (int n = 1; n <= 37; ++n)
      inventory.children.push_back(placed("obj" + std::to_string(n), "t2_icon", 0, 4000, 1, 1));
    lib.addClass(inventory);
    sceneClass.children.push_back(placed("inventory", "t2_inventory", 0, 0, 1, views));
    lib.addClass(sceneClass);

    config.number = 2;
    config.items = 37;
    config.itemFlags = 37;
    config.progressFlags = 59;
    config.bar.neverRemoved = {19};
    config.bar.removesWith = {{3, 19}};
    for (const char* v : kViews) config.views.push_back({v, {}});
    lib.registerClass("t2_scene", [this] { return std::make_shared<ta::SceneA>(config); });
    two = std::dynamic_pointer_cast<ta::SceneA>(lib.create("t2_scene"));
    ASSERT_NE(two, nullptr);
    shell().addChild(two);
    two->bar().cacheSlots();
  }
  void TearDown() override {
    if (two) two->removeFromParent();
    two.reset();
    Level1Game::TearDown();
  }

  static int viewOf(const std::string& label) {
    for (int s = 0; s < static_cast<int>(std::size(kViews)); ++s)
      if (label == kViews[s]) return s + 1;
    return 0;
  }
  static std::string viewFor(const std::string& puzzle) {
    static const std::map<std::string, std::string> kWhere = {
        {"puzzle1", "s31"}, {"puzzle2", "s32"}, {"puzzle3", "s40"}, {"puzzle4", "s42"},
        {"puzzle5", "s45"}, {"puzzle6", "s43"}, {"puzzle7", "s34"}, {"puzzle8", "s33"}};
    return kWhere.at(puzzle);
  }
  void tapIn(const std::string& path) {
    plat::Clip* c = two->find(path);
    ASSERT_NE(c, nullptr) << path;
    plat::Point p = c->boundsIn(nullptr).centre();
    ASSERT_EQ(rt().input().hitTest(p), c) << path;
    rt().input().pointerDown(p);
    rt().input().pointerUp(p);
  }
  void turnTo(int k, int state) {
    plat::Clip* p = two->find("puzzle.s" + std::to_string(k));
    ASSERT_NE(p, nullptr);
    // A dial that does not turn stops the test: a whole turn passes every state once.
    for (int n = 0; n < p->totalStates() && p->currentState() != state; ++n)
      tapIn("puzzle.s" + std::to_string(k));
    ASSERT_EQ(p->currentState(), state) << "puzzle.s" << k;
  }
  bool& flag2(const std::string& name) { return *two->flag(name); }
  void give2(int item) {
    auto pickup = std::make_shared<plat::Clip>();
    pickup->setName("object" + std::to_string(item));
    ASSERT_TRUE(two->bar().pickUp(pickup.get()));
  }
  int adverts() { return rt().ads().requests() + rt().ads().shows(); }

  std::deque<ta::DialSetup> dials;  // stable addresses for the factories
  ta::OrderedDialSetup ordered;
  ta::KeyboardSetup keys;
  ta::SceneConfig config;
  std::shared_ptr<ta::SceneA> two;
};

TEST_F(TemplateAPuzzles, EachDialOpensAtItsTargetsWithItsPreconditions) {
  for (const ta::DialSetup& setup : dials) {
    SCOPED_TRACE(setup.className);
    std::string view = viewFor(setup.className.substr(3));
    for (int item : {3, 12, 16, 19, 28, 36}) {
      if (!two->bar().holds(item)) give2(item);
    }
    // Without the last precondition the setting does not count.
    for (std::size_t i = 0; i + 1 < setup.needs.size(); ++i) flag2(setup.needs[i]) = true;
    flag2(setup.needs.back()) = false;
    two->goToView(view);
    wait(300);
    for (int k = 1; k <= setup.pieces; ++k)
      turnTo(k, setup.solution[static_cast<std::size_t>(k - 1)]);
    wait(100);
    EXPECT_FALSE(flag2(setup.solvedFlag));
    EXPECT_EQ(two->currentLabel(), view);
    // With it, one full turn of the last piece brings it back onto its target and solves.
    flag2(setup.needs.back()) = true;
    int asked = adverts();
    for (int t = 0; t < setup.states; ++t) tapIn("puzzle.s" + std::to_string(setup.pieces));
    EXPECT_EQ(adverts() - asked, 1);
    EXPECT_FALSE(flag2(setup.solvedFlag));
    wait(100);
    EXPECT_TRUE(flag2(setup.solvedFlag));
    EXPECT_EQ(two->currentLabel(), setup.returnView);
    for (int item : setup.removes) EXPECT_FALSE(two->bar().holds(item)) << item;
    if (setup.className == "t2_puzzle3") {
      EXPECT_FALSE(two->bar().holds(19));
    }
    // Solved: the puzzle no longer arms.
    two->goToView(view);
    wait(300);
    EXPECT_FALSE(two->find("puzzle.s1")->buttonMode);
  }
}

TEST_F(TemplateAPuzzles, ADialIgnoresTapsBeforeItArms) {
  two->goToView("s32");
  flag2("ph24") = true;
  // Arming takes 300 ms from entry: a tap at 299 leaves the piece at state 1, and one a
  // millisecond later moves it to 2.
  wait(299);
  tapIn("puzzle.s1");
  EXPECT_EQ(two->find("puzzle.s1")->currentState(), 1);
  wait(1);
  tapIn("puzzle.s1");
  EXPECT_EQ(two->find("puzzle.s1")->currentState(), 2);
}

TEST_F(TemplateAPuzzles, TheKeyboardIgnoresKeysBeforeItArms) {
  two->goToView("s4");
  auto* board = dynamic_cast<ta::KeyboardPuzzle*>(two->find("keybd"));
  ASSERT_NE(board, nullptr);
  wait(299);
  // Key 11 is "w". At 299 ms it must change neither the counter nor the text; at 300 it changes
  // both.
  tapIn("keybd.b11");
  EXPECT_EQ(board->cntv, 0);
  EXPECT_EQ(two->find("keybd.key_txt")->text(), "");
  wait(1);
  tapIn("keybd.b11");
  EXPECT_EQ(board->cntv, 1);
  EXPECT_EQ(two->find("keybd.key_txt")->text(), "w");
}

// puzzle9 counts 5, 3, 9, 7 in turn: from the start, taps 4, 11, 17 and 24.
TEST_F(TemplateAPuzzles, TheOrderedDialCountsItsSequence) {
  two->goToView("s46");
  wait(300);
  auto* dial = dynamic_cast<ta::OrderedDial*>(two->find("puzzle"));
  ASSERT_NE(dial, nullptr);
  // Indexed by tap number from 1 to 24, so element 0 is unused.
  int counted[25] = {};
  // From state 1, four taps reach 5, seven more pass 9 and wrap to 3, six reach 9 and seven wrap
  // to 7. State 3 at tap 2 and state 9 at tap 8 do not count, since another value is awaited then.
  for (int t = 1; t <= 24; ++t) {
    tapIn("puzzle.s1");
    counted[t] = dial->count();
    wait(20);  // each counted tap's steps end before the next counted one
  }
  EXPECT_EQ(counted[3], 0);
  EXPECT_EQ(counted[4], 1);
  EXPECT_EQ(counted[10], 1);
  EXPECT_EQ(counted[11], 2);
  EXPECT_EQ(counted[17], 3);
  EXPECT_EQ(counted[24], 4);
  EXPECT_EQ(two->currentLabel(), "s46");
  // Read after the 24th tap, so the one advert counted below comes with the delayed solution and
  // not with the tap.
  int asked = adverts();
  // The last pass of the loop has already waited 20 ms, so this makes 110 since the fourth count.
  wait(110 - 20);
  EXPECT_TRUE(flag2("ph55"));
  EXPECT_EQ(two->currentLabel(), "s17");
  EXPECT_EQ(adverts() - asked, 1);
}

// Counted taps close together leave several steps pending past the fourth count; the first
// solves the dial and the others find it solved.
TEST_F(TemplateAPuzzles, TheOrderedDialIsSolvedOnce) {
  two->goToView("s46");
  wait(300);
  int asked = adverts();
  for (int t = 1; t <= 24; ++t) tapIn("puzzle.s1");
  wait(110);
  EXPECT_TRUE(flag2("ph55"));
  EXPECT_EQ(two->currentLabel(), "s17");
  EXPECT_EQ(adverts() - asked, 1);
}

// One run of the keyboard. `inspectedBefore` is the value of h11 on entry, `typed` the text
// expected just before enter is tapped, and `solved` what enter must then do.
struct KeyboardCase {
  const char* what;
  bool inspectedBefore;
  std::vector<std::string> keys;  // key indices, "back" for backspace, "inspect" sets h11
  bool solved;
  std::string typed;
};

TEST_F(TemplateAPuzzles, TheKeyboardTakesWelcome) {
  const std::vector<std::string> welcome = {"11", "12", "28", "31", "18", "35", "12"};
  auto with = [&](std::vector<std::string> before, std::vector<std::string> after) {
    before.insert(before.end(), welcome.begin(), welcome.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  const KeyboardCase cases[] = {
      {.what = "welcome",
       .inspectedBefore = true,
       .keys = welcome,
       .solved = true,
       .typed = "welcome"},
      {.what = "a wrong key first",
       .inspectedBefore = true,
       .keys = with({"10"}, {}),
       .solved = false,
       .typed = "qwelcome"},
      {.what = "cleared after a wrong key",
       .inspectedBefore = true,
       .keys = with({"10", "back"}, {}),
       .solved = true,
       .typed = "welcome"},
      {.what = "a digit key counts",
       .inspectedBefore = true,
       .keys = with({"1"}, {}),
       .solved = false,
       .typed = "welcome"},
      {.what = "an eighth key before inspecting",
       .inspectedBefore = false,
       .keys = with({}, {"13", "inspect"}),
       .solved = false,
       .typed = "welcomer"},
      {.what = "inspected after typing",
       .inspectedBefore = false,
       .keys = with({}, {"inspect"}),
       .solved = true,
       .typed = "welcome"},
      {.what = "keys locked once it is right",
       .inspectedBefore = true,
       .keys = with({}, {"13", "44"}),
       .solved = true,
       .typed = "welcome"},
  };
  for (const KeyboardCase& c : cases) {
    SCOPED_TRACE(c.what);
    flag2("h11") = c.inspectedBefore;
    flag2("ph12") = false;
    if (!two->bar().holds(11)) give2(11);
    two->goToView("idle");  // the keyboard is made afresh at each entry of its view
    two->goToView("s4");
    wait(300);
    auto* board = dynamic_cast<ta::KeyboardPuzzle*>(two->find("keybd"));
    ASSERT_NE(board, nullptr);
    for (const std::string& k : c.keys) {
      if (k == "back") {
        tapIn("keybd.backspace");
      } else if (k == "inspect") {
        flag2("h11") = true;
      } else {
        tapIn("keybd.b" + k);
      }
    }
    EXPECT_LE(board->cout2, 8);
    EXPECT_EQ(two->find("keybd.key_txt")->text(), c.typed);
    int asked = adverts();
    tapIn("keybd.enter_btn");
    EXPECT_EQ(flag2("ph12"), c.solved);
    EXPECT_EQ(two->currentLabel(), c.solved ? "s5" : "s4");
    EXPECT_EQ(two->bar().holds(11), !c.solved);
    EXPECT_EQ(adverts() - asked, c.solved ? 1 : 0);
  }
}

// Checks both ends of each run of keys. Indices 36 to 44 give the digits 1 to 9 and 45 gives 0;
// index 0 also gives "0", while index 5 gives an empty string.
TEST_F(TemplateAPuzzles, TheKeyboardTypesItsKeysCharacters) {
  EXPECT_EQ(ta::KeyboardPuzzle::typed(0), "0");
  EXPECT_EQ(ta::KeyboardPuzzle::typed(5), "");
  EXPECT_EQ(ta::KeyboardPuzzle::typed(10), "q");
  EXPECT_EQ(ta::KeyboardPuzzle::typed(19), "p");
  EXPECT_EQ(ta::KeyboardPuzzle::typed(20), "a");
  EXPECT_EQ(ta::KeyboardPuzzle::typed(28), "l");
  EXPECT_EQ(ta::KeyboardPuzzle::typed(29), "z");
  EXPECT_EQ(ta::KeyboardPuzzle::typed(35), "m");
  EXPECT_EQ(ta::KeyboardPuzzle::typed(36), "1");
  EXPECT_EQ(ta::KeyboardPuzzle::typed(44), "9");
  EXPECT_EQ(ta::KeyboardPuzzle::typed(45), "0");
}

}  // namespace
}  // namespace level1test
