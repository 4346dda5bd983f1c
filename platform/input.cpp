#include "platform/input.h"

#include <algorithm>

namespace plat {

namespace {
bool onlyMoved(const Clip& c) {
  return c.rotation == 0 && c.scaleX == 1 && c.scaleY == 1;
}
bool ownPictureHit(const Clip& c) {
  return c.mouseEnabled && c.hitPicture && !c.picture.empty();
}
// The object's matrix on the display from its parent's. Most objects are only moved: their
// matrix is the parent's with the offset added, the same numbers as the full product.
Matrix placedIn(const Matrix& parentToGlobal, const Clip& c) {
  if (!onlyMoved(c)) return parentToGlobal * c.localMatrix();
  Matrix m = parentToGlobal;
  m.tx = parentToGlobal.a * c.x + parentToGlobal.c * c.y + parentToGlobal.tx;
  m.ty = parentToGlobal.b * c.x + parentToGlobal.d * c.y + parentToGlobal.ty;
  return m;
}
}  // namespace

Clip* Input::hitIn(Clip* c, const Matrix& parentToGlobal, Point p) const {
  if (!c->visible) return nullptr;
  // Nothing here can take the point: no own picture to hit and no child to look at.
  bool own = ownPictureHit(*c);
  if (!own && (!c->mouseChildren || c->children().empty())) return nullptr;
  // In a frame that is only moved, the point is brought in by a subtraction: the same numbers
  // as the inverse gives.
  Matrix m = placedIn(parentToGlobal, *c);
  bool moved = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
  // Squashed flat (a scale of 0), the object and its children cover no point at all; the
  // inverse would map every point onto the local origin instead.
  if (!moved && m.a * m.d - m.b * m.c == 0) return nullptr;
  // A plain container needs no local point: only a mask or its own picture is tested with it.
  Point local;
  if (own || c->mask) local = moved ? Point{p.x - m.tx, p.y - m.ty} : m.inverted().apply(p);
  if (c->mouseChildren && (!c->mask || c->mask->contains(local))) {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (Clip* hit = moved ? hitMoved(it->get(), {m.tx, m.ty}, p) : hitIn(it->get(), m, p))
        return hit;
  }
  if (own && c->picture.contains(local)) return c;
  return nullptr;
}

// hitIn under a parent that is only moved to `offset` on the display, as nearly every object
// of a scene is: its objects that are only moved too need two sums for their place and two
// differences for the point, the same numbers the matrices give.
Clip* Input::hitMoved(Clip* c, Point offset, Point p) const {
  if (!c->visible) return nullptr;
  bool own = ownPictureHit(*c);
  if (!own && (!c->mouseChildren || c->children().empty())) return nullptr;
  if (!onlyMoved(*c)) return hitIn(c, Matrix{1, 0, 0, 1, offset.x, offset.y}, p);
  Point at{c->x + offset.x, c->y + offset.y};
  Point local{p.x - at.x, p.y - at.y};
  if (c->mouseChildren && (!c->mask || c->mask->contains(local))) {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      Clip* k = it->get();
      // A moved picture with no children to look at, as most are, is tested here.
      if (!k->visible) continue;
      bool kOwn = ownPictureHit(*k);
      bool kKids = k->mouseChildren && !k->children().empty();
      if (!kKids && onlyMoved(*k)) {
        if (kOwn && k->picture.contains({p.x - (k->x + at.x), p.y - (k->y + at.y)})) return k;
        continue;
      }
      if (!kOwn && !kKids) continue;
      if (Clip* hit = hitMoved(k, at, p)) return hit;
    }
  }
  if (own && c->picture.contains(local)) return c;
  return nullptr;
}

Clip* Input::hitTest(Point p) const {
  if (!root_) return nullptr;
  Matrix above;
  // hitIn applies the root's own matrix, so the walk starts from its parent's space.
  if (root_->parent()) above = root_->parent()->globalMatrix();
  return hitIn(root_, above, p);
}

// The object and its ancestors, innermost first, kept alive while handlers run.
void Input::chainOf(Clip* innermost, std::vector<ClipPtr>& chain) {
  for (Clip* c = innermost; c; c = c->parent()) chain.push_back(c->shared_from_this());
}

// A list from the input's own, for one event: handlers may send events of their own meanwhile,
// each taking the next list. Emptied when the event is done; its room is kept for the next.
class Input::Scratch {
 public:
  explicit Scratch(Input& in) : in_(in) {
    if (in_.scratchUsed_ == in_.scratch_.size()) in_.scratch_.emplace_back();
    list_ = &in_.scratch_[in_.scratchUsed_++];
  }
  ~Scratch() {
    list_->clear();
    --in_.scratchUsed_;
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  std::vector<ClipPtr>& operator*() { return *list_; }

 private:
  Input& in_;
  std::vector<ClipPtr>* list_;
};

bool Input::bubble(EventType type, Clip* target, Point p) {
  if (!target) return false;
  // The chain is fixed before any handler runs.
  Scratch chain(*this);
  chainOf(target, *chain);
  Event ev;
  ev.target = target;
  ev.stageX = p.x, ev.stageY = p.y;
  bool ran = false;
  for (auto& c : *chain) ran |= c->dispatch(type, ev);
  return ran;
}

// A hovered object still alive is still at its address, and nothing else can be there: the
// chain is the same objects when each is at its place and none has gone.
bool Input::hoverUnchanged(const Clip* hit) const {
  std::size_t k = 0;
  for (const Clip* c = hit; c; c = c->parent(), ++k)
    if (k == hoveredAt_.size() || hoveredAt_[k] != c || hovered_[k].expired()) return false;
  return k == hoveredAt_.size();
}

bool Input::updateHover(Clip* hit, Point p) {
  // The same chain as before: nobody is entered or left.
  if (hoverUnchanged(hit)) return false;
  Scratch nowList(*this), beforeList(*this);
  std::vector<ClipPtr>& now = *nowList;
  std::vector<ClipPtr>& before = *beforeList;
  chainOf(hit, now);
  for (auto& w : hovered_)
    if (auto c = w.lock()) before.push_back(c);
  auto contains = [](const std::vector<ClipPtr>& v, const ClipPtr& c) {
    return std::find(v.begin(), v.end(), c) != v.end();
  };
  Event ev;
  ev.stageX = p.x, ev.stageY = p.y;
  bool ran = false;
  for (auto& c : before) {  // innermost first
    if (contains(now, c)) continue;
    ev.target = c.get();
    ran |= c->dispatch(EventType::HoverOut, ev);
  }
  for (auto it = now.rbegin(); it != now.rend(); ++it) {  // outermost first
    if (contains(before, *it)) continue;
    ev.target = it->get();
    ran |= (*it)->dispatch(EventType::Hover, ev);
  }
  hovered_.clear();
  hoveredAt_.clear();
  for (auto& c : now) {
    hovered_.push_back(c);
    hoveredAt_.push_back(c.get());
  }
  return ran;
}

void Input::pointerDown(Point p) {
  Clip* hit = nullptr;
  press(p, hit, false);
}

bool Input::press(Point p, Clip*& hit, bool known) {
  pointer_ = p;
  intercepted_ = interceptTap && interceptTap(p);
  if (intercepted_) return false;
  if (!known) hit = hitTest(p);
  // A hover handler may have changed what is under the point.
  if (updateHover(hit, p)) hit = hitTest(p);
  pressed_ = hit ? hit->weak_from_this() : std::weak_ptr<Clip>();
  return !bubble(EventType::TapDown, hit, p);
}

void Input::tap(Point p, std::optional<Clip*> hit) {
  Clip* at = hit.value_or(nullptr);
  bool still = press(p, at, hit.has_value());
  release(p, at, still);
}

void Input::pointerMove(Point p) {
  pointer_ = p;
  // The loop runs over a copy so that listeners may add or remove entries; the count check skips
  // one removed during this same move.
  auto listeners = moveListeners_;
  for (auto& [k, fn] : listeners)
    if (moveListeners_.count(k)) fn(p);
  updateHover(hitTest(p), p);
}

void Input::pointerUp(Point p) {
  release(p, nullptr, false);
}

void Input::release(Point p, Clip* hit, bool known) {
  pointer_ = p;
  if (intercepted_) {
    intercepted_ = false;
    return;
  }
  if (!known) hit = releaseHeardAt(p) ? hitTest(p) : nullptr;
  auto pressed = pressed_.lock();
  pressed_.reset();
  ClipPtr keep = hit ? hit->shared_from_this() : nullptr;
  bubble(EventType::TapUp, hit, p);
  if (hit && pressed.get() == hit && hit->onStage()) bubble(EventType::Tap, hit, p);
  auto listeners = upListeners_;
  for (auto& [k, fn] : listeners)
    if (upListeners_.count(k)) fn(p);
}

// Whether a tap-up or tap handler could run for a release at p: what is hit can be inside a clip
// with such a handler only if the clip, shown on this stage, has something at p when tested on
// its own, with the very sums the whole test makes on its way down to it. Elsewhere whatever is
// hit has no such handler in its chain, and nothing is hit-tested.
bool Input::releaseHeardAt(Point p) const {
  if (!root_) return false;
  std::vector<Clip*>& path = releasePath_;
  for (Clip* c : Clip::releaseListening()) {
    // A hidden clip or one under a hidden one is never hit, nor anything in it.
    if (!c->shownOnStage()) continue;
    path.clear();
    Clip* a = c->parent();
    if (c != root_) {
      for (; a && a != root_; a = a->parent()) path.push_back(a);
      if (!a) continue;  // not on this input's tree
      path.push_back(root_);
    }
    Matrix m;
    if (root_->parent()) m = root_->parent()->globalMatrix();
    for (auto it = path.rbegin(); it != path.rend(); ++it) m = placedIn(m, **it);
    if (hitIn(c, m, p)) return true;
  }
  return false;
}

void Input::pointerLeave() {
  updateHover(nullptr, pointer_);
}

bool Input::handCursor() const {
  for (auto& w : hovered_)
    if (auto c = w.lock(); c && c->buttonMode && c->onStage()) return true;
  return false;
}

}  // namespace plat
