#pragma once
// Level two in the whole game, on the first template's fixture. Paths start at the level scene
// ("tableball.red").
#include <memory>
#include <string>

#include "tests/levels/template_a_game.h"

namespace level2test {

namespace ta = levels::template_a;

constexpr int kRedBalls = 25;
constexpr int kBatteries = 7;

class Level2Game : public templateatest::TemplateAGame<2> {
 public:
  // Picks piece n of a counted item ("ball" 4 into item 25, "cell" 1 into item 7).
  bool givePiece(const std::string& stem, int n) {
    for (const ta::CountedItem& c : bar().config().counted)
      if (c.pieceStem == stem) {
        auto piece = std::make_shared<plat::Clip>();
        piece->setName(stem + std::to_string(n));
        return bar().pickUpPiece(piece.get(), c);
      }
    return false;
  }
  void giveAllReds() {
    for (int n = 1; n <= 15; ++n) ASSERT_TRUE(givePiece("ball", n)) << "ball " << n;
  }
  // The clue of item 15 known: its panel opened and the clue tapped.
  void learnClue() {
    give(15);
    select(15);
    tap("panel13_mc.clue1");
    tap("panel13_mc.close13");
    ASSERT_TRUE(flag("ph52"));
  }
  int counter(const std::string& name) { return scene()->counter(name); }
  bool backShown() { return at("back_btn") && at("back_btn")->visible; }
};

}  // namespace level2test
