#include "platform/runtime.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace plat {

namespace {
Runtime* g_current = nullptr;

void collectPlaying(Clip* c, std::vector<ClipPtr>& out) {
  if (c->isPlaying()) out.push_back(c->shared_from_this());
  for (auto& ch : c->children()) collectPlaying(ch.get(), out);
}
}  // namespace

Runtime::Runtime(Settings settings, bool headless)
    : settings_(std::move(settings)),
      headless_(headless),
      sound_(std::make_unique<SoundService>()),
      ads_(clock_, headless) {
  if (g_current) throw std::logic_error("only one runtime at a time");
  g_current = this;
  // The offline advert covers the screen until it is tapped.
  input_.interceptTap = [this](Point) {
    if (!ads_.interstitialShowing()) return false;
    ads_.closeInterstitial();
    return true;
  };
}

Runtime::~Runtime() {
  // The tree goes first, while the runtime it reports to still exists.
  root_.reset();
  records_.clear();
  g_current = nullptr;
}

Runtime& Runtime::current() {
  if (!g_current) throw std::logic_error("no runtime");
  return *g_current;
}

bool Runtime::exists() {
  return g_current != nullptr;
}

SaveRecord& Runtime::record(const std::string& name) {
  auto& r = records_[name];
  if (!r) {
    r = std::make_unique<SaveRecord>(name, saveFolder);
    r->open();
  }
  return *r;
}

void Runtime::setRoot(ClipPtr root) {
  if (root_) root_->setOnStage(false);
  root_ = std::move(root);
  input_.setRoot(root_.get());
  if (root_) root_->setOnStage(true);
}

void Runtime::onFrame(std::string key, std::function<void()> fn, Clip* owner) {
  FrameListener l;
  l.fn = std::move(fn);
  if (owner) {
    l.bound = true;
    l.owner = owner->weak_from_this();
    l.ownerLeaves = owner->stageLeaves;
  }
  frameListeners_[std::move(key)] = std::move(l);
}

void Runtime::offFrame(const std::string& key) {
  frameListeners_.erase(key);
}

Ms Runtime::frameTime(long long index) const {
  return static_cast<Ms>(index * 1000 / settings_.frameRate);
}

void Runtime::runFrame() {
  ++frames_;
  if (root_) {
    std::vector<ClipPtr> playing;
    collectPlaying(root_.get(), playing);
    for (auto& c : playing)
      if (c->onStage()) c->advanceFrame();
  }
  std::vector<std::string> keys;
  for (auto& [k, l] : frameListeners_) keys.push_back(k);
  for (auto& k : keys) {
    auto it = frameListeners_.find(k);
    if (it == frameListeners_.end()) continue;
    if (it->second.bound) {
      auto o = it->second.owner.lock();
      if (!o || !o->onStage() || o->stageLeaves != it->second.ownerLeaves) {
        frameListeners_.erase(it);
        continue;
      }
    }
    auto fn = it->second.fn;
    fn();
  }
}

void Runtime::advanceTo(Ms t) {
  for (;;) {
    Ms frameAt = frameTime(frames_ + 1);
    auto timerAt = clock_.nextDue();
    Ms next = timerAt ? std::min(frameAt, *timerAt) : frameAt;
    if (next > t) break;
    if (next == frameAt) {
      clock_.setNow(std::max(clock_.now(), frameAt));
      runFrame();
      clock_.runDue(frameAt);
      tweens_.update();
    } else {
      clock_.runDue(next);
    }
    if (lifecycle_.exitRequested) return;
  }
  if (t > clock_.now()) clock_.setNow(t);
}

void Runtime::runFrames(int n) {
  for (int i = 0; i < n && !lifecycle_.exitRequested; ++i) advanceTo(frameTime(frames_ + 1));
}

void Runtime::error(const std::string& message) {
  errors_.push_back(message);
  std::cerr << "error: " << message << "\n";
}

void Runtime::trace(const std::string& message) {
  if (tracing) std::cout << message << "\n";
}

}  // namespace plat
