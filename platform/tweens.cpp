#include "platform/tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/clip.h"

namespace plat {

double easeValue(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InQuad:
      return t * t;
    case Ease::InOutQuad:
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
  }
  return t;
}

Marked<double>& Tweener::property(Clip& c, Prop p) {
  switch (p) {
    case Prop::X:
      return c.x;
    case Prop::Y:
      return c.y;
    case Prop::ScaleX:
      return c.scaleX;
    case Prop::ScaleY:
      return c.scaleY;
    case Prop::Rotation:
      return c.rotation;
    case Prop::Alpha:
      return c.alpha;
  }
  return c.x;
}

void Tweener::start(Clip* target, TweenSpec params) {
  if (!target) return;
  // The new tween takes over these properties from any running tween of the object.
  for (auto& t : tweens_) {
    if (t->target.lock().get() != target) continue;
    std::erase_if(t->channels, [&](const Channel& ch) {
      return std::any_of(params.to.begin(), params.to.end(),
                         [&](auto& v) { return v.first == ch.prop; });
    });
  }
  std::erase_if(tweens_, [](auto& t) { return t->channels.empty(); });

  auto tw = std::make_shared<Tween>();
  tw->target = target->weak_from_this();
  tw->targetLeaves = target->stageLeaves;
  for (auto& [p, v] : params.to) tw->channels.push_back({p, property(*target, p), v});
  tw->start = clock_.now();
  tw->params = std::move(params);
  if (tw->params.seconds <= 0 && tw->params.repeat == 0) {
    for (auto& ch : tw->channels) property(*target, ch.prop) = ch.to;
    if (tw->params.onComplete) tw->params.onComplete();
    return;
  }
  tweens_.push_back(std::move(tw));
}

void Tweener::kill(Clip* target) {
  std::erase_if(tweens_, [&](auto& t) {
    auto o = t->target.lock();
    return !o || o.get() == target;
  });
}

bool Tweener::tweening(const Clip* target, Prop p) const {
  for (auto& t : tweens_) {
    if (t->target.lock().get() != target) continue;
    for (auto& ch : t->channels)
      if (ch.prop == p) return true;
  }
  return false;
}

void Tweener::update() {
  Ms now = clock_.now();
  auto running = tweens_;  // completion callbacks may start or replace tweens
  for (auto& tw : running) {
    if (std::find(tweens_.begin(), tweens_.end(), tw) == tweens_.end()) continue;
    auto target = tw->target.lock();
    // Gone, or off the stage even for a moment since the tween began.
    if (!target || !target->onStage() || target->stageLeaves != tw->targetLeaves) {
      std::erase(tweens_, tw);
      continue;
    }
    const auto& s = tw->params;
    Ms length = std::max<Ms>(0, std::llround(s.seconds * 1000));
    Ms pause = std::max<Ms>(0, std::llround(s.repeatDelay * 1000));
    Ms elapsed = now - tw->start;
    // Whole runs done since the last update (each run followed by its pause). A run with no
    // length and no pause is taken once per update, so that an endless one cannot hang.
    while (elapsed >= length && (s.repeat < 0 || tw->run < s.repeat)) {
      if (length + pause == 0) {
        ++tw->run;
        break;
      }
      if (elapsed < length + pause) break;  // in the pause after a run
      elapsed -= length + pause;
      tw->start += length + pause;
      ++tw->run;
    }
    bool backwards = s.yoyo && (tw->run % 2 == 1);
    double t = length > 0
                   ? std::min(1.0, static_cast<double>(elapsed) / static_cast<double>(length))
                   : 1.0;
    double e = easeValue(s.ease, t);
    for (auto& ch : tw->channels) {
      double from = backwards ? ch.to : ch.from, to = backwards ? ch.from : ch.to;
      property(*target, ch.prop) = t >= 1.0 ? to : from + (to - from) * e;
    }
    bool finished = t >= 1.0 && s.repeat >= 0 && tw->run >= s.repeat;
    if (finished) {
      auto done = s.onComplete;
      std::erase(tweens_, tw);
      if (done) done();
    }
  }
}

}  // namespace plat
