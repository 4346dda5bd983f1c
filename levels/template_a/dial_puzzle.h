#pragma once
// The dial puzzle of the first template: pieces "s" 1..k step to their next state on each tap
// and wrap to the first; once every piece stands on its target and the level's preconditions
// hold, the pieces are disarmed, an advert is asked for, and 100 ms later the level's solved
// flag is set, a clue item may leave the bar and, while the puzzle's view is still shown, the
// scene returns to the puzzle's parent view.
// The puzzle is made afresh at each entry of its view and arms itself 300 ms later, unless it
// has been solved.
#include <string>
#include <vector>

#include "levels/template_a/dial_arming.h"
#include "levels/template_a/scene_tables.h"
#include "platform/clip.h"

namespace levels::template_a {

struct DialSetup {
  std::string className;
  int pieces = 0;
  int states = 0;             // a tap on the last state wraps to 1
  std::vector<int> solution;  // piece k at entry k-1
  Conditions needs;
  std::string solvedFlag;
  std::vector<int> removes;  // items taken out of the bar on success
  std::string returnView;
};

class DialPuzzle : public plat::Clip {
 public:
  static constexpr int kArmMs = kDialArmMs;
  static constexpr int kSuccessMs = 100;

  explicit DialPuzzle(const DialSetup& setup);
  const DialSetup& setup() const { return setup_; }

 protected:
  void addedToStage() override;

 private:
  plat::Clip* piece(int k) const { return child("s" + std::to_string(k)); }
  void arm();                // `buttonfunc`
  void turn(plat::Clip& p);  // `clik_fun3`
  bool onTarget() const;
  void disarm();
  const DialSetup& setup_;
};

}  // namespace levels::template_a
