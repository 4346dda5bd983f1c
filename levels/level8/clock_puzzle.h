#pragma once
// The clock puzzle clockpuz on "zoom15": the hands big and small are dragged about their
// origins; a hand's tip (hit2 in big, hit1 in small) released on target A (hita) or B (hitb)
// marks it. Big on A with small on B, and big on B with small on A, are the two pairings; each
// sends both hands home and lights the clock. Both made while open5 holds solve the puzzle at
// once: open6 set and the level's clock2 to state 2. No advert.
#include <string>

#include "platform/clip.h"
#include "platform/geometry.h"

namespace levels::level8 {

class ClockPuzzle : public plat::Clip {
 public:
  static constexpr int kArmMs = 100;
  static constexpr double kBigHome = 60, kSmallHome = 0;
  static plat::GlowFilter glow1();
  // Whole degrees of the pointer's direction seen from a hand's origin, halves going up.
  static int angleTo(double dx, double dy);

  ClockPuzzle();
  // The marks of the tips released on the targets (t1 big on A, t2 small on B, t3 big on B,
  // t4 small on A) and the pairings made (t6 big A with small B, t8 big B with small A).
  bool t1 = false, t2 = false, t3 = false, t4 = false, t6 = false, t8 = false;
  bool dragging() const { return static_cast<bool>(dragged_); }
  const std::string& listenerKey() const { return key_; }

 protected:
  void addedToStage() override;
  void removedFromStage() override;

 private:
  void arm();
  void startDrag(plat::Clip* hand);
  void follow(plat::Point pointer);
  void release();
  void endDrag();
  void home();
  void pairingMade(bool& pairing);
  bool tipOn(plat::Clip* hand, const char* tip, const char* target);

  plat::Handle<plat::Clip> dragged_;
  bool hearsRelease_ = false;
  std::string key_;  // of the display-wide pointer listeners of this puzzle's drags
};

}  // namespace levels::level8
