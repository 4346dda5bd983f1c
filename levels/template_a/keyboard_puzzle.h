#pragma once
// The on-screen keyboard (`keyboard1`): 46 keys "b" 0..45, `backspace`, `enter_btn` and the
// entry `key_txt`. Seven presses that are the expected sequence in order, with the level's
// precondition, solve it at enter; backspace clears the whole entry.
#include <string>
#include <vector>

#include "levels/template_a/scene_tables.h"
#include "platform/clip.h"

namespace levels::template_a {

struct KeyboardSetup {
  std::string className;
  std::vector<int> sequence;  // `all2`: the expected key indices
  Conditions needs;
  std::string solvedFlag;
  std::vector<int> removes;
  std::string returnView;
};

class KeyboardPuzzle : public plat::Clip {
 public:
  static constexpr int kKeys = 46;
  static constexpr int kArmMs = 300;

  explicit KeyboardPuzzle(const KeyboardSetup& setup);
  // `all3`: what key index i types ("" for the keys 1 to 9).
  static std::string typed(int key);

  int cntv = 0;   // presses since the last clear
  int cout2 = 1;  // position in the sequence; one past its end once it has been typed

 protected:
  void addedToStage() override;

 private:
  void armKeys();  // `buttonfunc`
  void disarmKeys();
  void press(int key);  // `clik_fun3`
  void clear();         // `backspacefun`
  void enter();         // `out1fun3`
  bool complete();
  const KeyboardSetup& setup_;
};

}  // namespace levels::template_a
