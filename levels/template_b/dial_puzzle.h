#pragma once
// The dial puzzle of the second template: numbered pieces that step to their next state on
// each tap-down and wrap to the first. When the pieces show an accepted solution and the
// level's preconditions hold, the puzzle disarms, asks for an advert and, 300 ms later, runs its
// actions on success (the level's flag, a clue removal, the way back to the parent view).
#include "levels/template_b/level_tables.h"
#include "platform/clip.h"

namespace levels::template_b {

class DialPuzzle : public plat::Clip {
 public:
  static constexpr int kArmMs = 100;
  static constexpr int kSolvedMs = 300;

  explicit DialPuzzle(const DialSetup& setup);
  const DialSetup& setup() const { return setup_; }
  bool armed() const { return armed_; }
  bool solved() const { return solved_; }
  plat::Clip* piece(int k) const;

 protected:
  void addedToStage() override;

 private:
  void arm();
  void disarm();
  void dialfun(plat::Clip* piece);
  bool onTarget() const;
  void afterSolution();

  const DialSetup& setup_;
  bool armed_ = false;
  bool solved_ = false;
};

}  // namespace levels::template_b
