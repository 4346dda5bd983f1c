#include "platform/runtime.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "platform/quoted_text.h"

namespace plat {

namespace {
Runtime* g_current = nullptr;
std::uint64_t g_runtimes = 0;

// Where a clip stands in a walk of the tree from the root, parents before their children:
// the child index at each level, outermost first.
std::vector<std::size_t> treeOrder(const Clip* c) {
  std::vector<std::size_t> at;
  for (; c->parent(); c = c->parent()) {
    const auto& kids = c->parent()->children();
    std::size_t i = 0;
    while (i < kids.size() && kids[i].get() != c) ++i;
    at.push_back(i);
  }
  std::reverse(at.begin(), at.end());
  return at;
}
}  // namespace

Runtime::Runtime(Settings settings, bool headless)
    : settings_(std::move(settings)),
      headless_(headless),
      sound_(std::make_unique<SoundService>()),
      ads_(clock_, headless),
      serial_(++g_runtimes) {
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
  if (r) return *r;
  if (saveFolder.empty()) {
    r = std::make_unique<SaveRecord>(name, saveFolder, SaveAccess::ReadOnly);
    return *r;
  }
  if (!saveFolderLock_) {
    saveFolderLock_.emplace(saveFolder);
    if (!saveFolderLock_->held())
      std::cerr << "save folder " << quotePath(saveFolder) << ": " << saveFolderLock_->why()
                << "; progress will not be saved this run\n";
  }
  r = std::make_unique<SaveRecord>(
      name, saveFolder, saveFolderLock_->held() ? SaveAccess::Write : SaveAccess::ReadOnly);
  r->open();
  return *r;
}

void Runtime::setRoot(ClipPtr root) {
  if (root_) root_->setOnStage(false);
  root_ = std::move(root);
  ChangeMark::mark();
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

// Computed from the index, not by adding steps, so rounding cannot build up. At 25 frames per
// second frame 3 falls at 120.
Ms Runtime::frameTime(long long index) const {
  return static_cast<Ms>(index * 1000 / settings_.frameRate);
}

void Runtime::runFrame() {
  ++frames_;
  advancePlaying();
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

// Every clip that plays on the stage moves one state, in the order of a walk of the tree from
// the root; one that an earlier one's script took off the stage waits.
void Runtime::advancePlaying() {
  std::vector<ClipPtr> due;
  std::size_t kept = 0;
  for (auto& w : playing_) {
    ClipPtr c = w.lock();
    if (!c) continue;
    if (!playsOnStage(*c)) {
      c->listedBy_ = 0;
      continue;
    }
    playing_[kept++] = w;
    due.push_back(std::move(c));
  }
  playing_.resize(kept);
  if (due.size() > 1) {
    std::vector<std::pair<std::vector<std::size_t>, ClipPtr>> ordered;
    for (auto& c : due) ordered.emplace_back(treeOrder(c.get()), std::move(c));
    std::sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < ordered.size(); ++i) due[i] = std::move(ordered[i].second);
  }
  for (auto& c : due)
    if (c->onStage()) c->advanceFrame();
}

bool Runtime::playsOnStage(Clip& c) const {
  return c.isPlaying() && c.onStage() && c.root() == root_.get();
}

bool Runtime::framesIdle() const {
  if (!frameListeners_.empty() || tweens_.count() != 0) return false;
  if (!root_) return true;
  for (auto& w : playing_) {
    ClipPtr c = w.lock();
    if (c && playsOnStage(*c)) return false;
  }
  return true;
}

long long Runtime::lastIdleFrame(std::optional<Ms> before, Ms t) const {
  // frameTime(k) <= m exactly when k * 1000 < (m + 1) * frameRate.
  const long long rate = settings_.frameRate;
  Ms m = before ? std::min(*before - 1, t) : t;
  if (m < 0) return frames_;
  return std::max(frames_, ((m + 1) * rate - 1) / 1000);
}

void Runtime::advanceBy(Ms ms) {
  if (ms < 0) ms = 0;
  advanceTo(ms > kClockEnd - clock_.now() ? kClockEnd : clock_.now() + ms);
}

void Runtime::advanceTo(Ms t) {
  t = std::min(t, kClockEnd);
  for (;;) {
    // Skipped frames would have run nothing: the clock shows the last one's time, as if run.
    if (frameTime(frames_ + 1) <= t && framesIdle()) {
      long long last = lastIdleFrame(clock_.nextDue(), t);
      if (last > frames_) {
        frames_ = last;
        clock_.setNow(std::max(clock_.now(), frameTime(frames_)));
      }
    }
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

void Runtime::runFrames(long long n) {
  if (n <= 0 || lifecycle_.exitRequested) return;
  // Frames lie at distinct whole milliseconds (at most 1000 a second), so the n-th frame's time
  // is the one point up to which exactly n more frames run.
  const long long room = kClockEnd * settings_.frameRate / 1000 - frames_;
  advanceTo(frameTime(frames_ + std::min(n, std::max(room, 0LL))));
}

void Runtime::error(const std::string& message) {
  errors_.push_back(message);
  std::cerr << "error: " << message << "\n";
}

void Runtime::trace(const std::string& message) {
  if (tracing) std::cout << message << "\n";
}

}  // namespace plat
