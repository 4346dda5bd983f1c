#pragma once
// Tweens of display properties, advanced with the display frames.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/change_mark.h"
#include "platform/clock.h"

namespace plat {

class Clip;

enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha };
enum class Ease { Linear, OutQuad, InQuad, InOutQuad };

struct TweenSpec {
  std::vector<std::pair<Prop, double>> to;
  double seconds = 0;
  Ease ease = Ease::OutQuad;
  std::function<void()> onComplete;
  bool yoyo = false;       // with repeat: every other run goes back to the start values
  int repeat = 0;          // extra runs; -1 repeats for ever
  double repeatDelay = 0;  // seconds of pause between runs
};

double easeValue(Ease e, double t);

class Tweener {
 public:
  explicit Tweener(const Clock& clock) : clock_(clock) {}
  // A new tween of a property replaces the running tween of that property on that object.
  // A 0 s tween applies at once and completes at once.
  void start(Clip* target, TweenSpec params);
  void to(Clip* target, double seconds, std::vector<std::pair<Prop, double>> values,
          std::function<void()> onComplete = {}) {
    start(target, {std::move(values), seconds, Ease::OutQuad, std::move(onComplete)});
  }
  void kill(Clip* target);
  bool tweening(const Clip* target, Prop p) const;
  std::size_t count() const { return tweens_.size(); }
  // Moves every tween to the clock's time; drops the tweens of objects that left the stage.
  void update();

 private:
  struct Channel {
    Prop prop;
    double from, to;
  };
  struct Tween {
    std::weak_ptr<Clip> target;
    std::vector<Channel> channels;
    TweenSpec params;
    Ms start = 0;
    int run = 0;
    std::uint64_t targetLeaves = 0;  // the target's stage leaves when the tween began
  };
  static Marked<double>& property(Clip& c, Prop p);
  const Clock& clock_;
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace plat
