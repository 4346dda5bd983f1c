#pragma once
// The code lock `pass` of "s11" (`box_862`): ten digit keys, a clear key and the display
// `num_text`. In state 1 the keys take the first code, "281", once the keyboard is solved and
// the paper marked; the swipe of item 20 (states 2 and 3) leads to state 4, where they take the
// second code, "573"; state 5 is the open lock. Its scripts are the level's tables; the
// digit counts belong to each new clip.
#include "levels/template_a/scripted_clip.h"

namespace levels::level2 {

class CodeLock : public levels::template_a::ScriptedClip {
 public:
  static constexpr int kMaxDigits = 5;
  static constexpr int kAcceptMs = 100;  // `outfun`, `outfun1`
  static constexpr int kSwipeStepMs = 300;
  // What the display must read: in state 1, and in state 4 after the swipe.
  static constexpr const char* kFirstCode = "281";
  static constexpr const char* kSecondCode = "573";

  CodeLock();

  int ntext = 0;   // digits typed towards the first code
  int ntext1 = 0;  // digits typed towards the second code
};

}  // namespace levels::level2
