#pragma once
// The ordered dial (`puzzle9`): one piece whose taps count only when they land on the next
// state of a fixed sequence; wrong states are stepped over and nothing lowers the count. After
// each counted tap, 10 ms and then 100 ms later, a complete count solves the puzzle: the piece
// is disarmed, the solved flag set, the scene returns to the parent view (while the dial's view
// is still shown) and an advert is asked.
#include <memory>
#include <string>
#include <vector>

#include "levels/template_a/dial_arming.h"
#include "platform/clip.h"

namespace levels::template_a {

struct OrderedDialSetup {
  std::string className;
  int states = 0;
  std::vector<int> sequence;
  std::string solvedFlag;
  std::string returnView;
};

class OrderedDial : public plat::Clip {
 public:
  static constexpr int kArmMs = kDialArmMs;
  static constexpr int kFirstStepMs = 10;
  static constexpr int kSecondStepMs = 100;

  explicit OrderedDial(const OrderedDialSetup& setup);
  int count() const { return *count_; }

 protected:
  void addedToStage() override;

 private:
  void turn(plat::Clip& piece);
  const OrderedDialSetup& setup_;
  // Kept by the pending steps too, so a step after the view was left still reads the count.
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

}  // namespace levels::template_a
