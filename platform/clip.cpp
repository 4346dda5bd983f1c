#include "platform/clip.h"

#include <algorithm>
#include <charconv>

#include "platform/runtime.h"

namespace plat {

std::string_view eventName(EventType t) {
  switch (t) {
    case EventType::TapDown:
      return "tap-down";
    case EventType::TapUp:
      return "tap-up";
    case EventType::Tap:
      return "tap";
    case EventType::Hover:
      return "hover";
    case EventType::HoverOut:
      return "hover-out";
  }
  return "?";
}

Clip::Clip() = default;
Clip::~Clip() {
  for (auto& c : children_) c->parent_ = nullptr;
}

int Clip::numberAfter(std::string_view stem) const {
  if (name_.size() <= stem.size() || name_.compare(0, stem.size(), stem) != 0) return -1;
  int n = -1;
  auto first = name_.data() + stem.size(), last = name_.data() + name_.size();
  auto [p, ec] = std::from_chars(first, last, n);
  if (ec != std::errc() || p != last) return -1;
  return n;
}

// --- Tree ---

Clip* Clip::addChild(ClipPtr child) {
  if (!child) return nullptr;
  ChangeMark::mark();
  if (child->parent_ == this) {
    // Brought to the front: it never leaves the stage (its tweens and bound timers go on), and
    // a placed child still goes when its span is left.
    auto i = std::find(children_.begin(), children_.end(), child) - children_.begin();
    int placement = childPlacement_[static_cast<std::size_t>(i)];
    children_.erase(children_.begin() + i);
    childPlacement_.erase(childPlacement_.begin() + i);
    children_.push_back(child);
    childPlacement_.push_back(placement);
    return child.get();
  }
  if (child->parent_) child->removeFromParent();
  child->parent_ = this;
  children_.push_back(child);
  childPlacement_.push_back(-1);
  if (onStage_) child->setOnStage(true);
  return child.get();
}

void Clip::removeChild(Clip* child) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() != child) continue;
    ChangeMark::mark();
    ClipPtr keep = children_[i];  // alive until it has left the stage
    children_.erase(children_.begin() + static_cast<long>(i));
    childPlacement_.erase(childPlacement_.begin() + static_cast<long>(i));
    keep->parent_ = nullptr;
    if (keep->onStage_) keep->setOnStage(false);
    return;
  }
}

void Clip::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

Clip* Clip::child(std::string_view name) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if ((*it)->name_ == name) return it->get();
  return nullptr;
}

Clip* Clip::find(std::string_view path) const {
  const Clip* c = this;
  while (c && !path.empty()) {
    auto dot = path.find('.');
    c = c->child(path.substr(0, dot));
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return const_cast<Clip*>(c);
}

Clip* Clip::root() {
  Clip* c = this;
  while (c->parent_) c = c->parent_;
  return c;
}

std::string Clip::path() const {
  std::vector<const Clip*> chain;
  for (const Clip* c = this; c && c->parent_; c = c->parent_) chain.push_back(c);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '.';
    out += (*it)->name_;
  }
  return out;
}

void Clip::setOnStage(bool on) {
  if (onStage_ == on) return;
  onStage_ = on;
  if (!on) ++stageLeaves;
  // Copy: a first script may add or remove children.
  auto kids = children_;
  for (auto& c : kids)
    if (c->parent_ == this) c->setOnStage(on);
  if (on)
    startIfNeeded();
  else
    removedFromStage();
}

void Clip::startIfNeeded() {
  if (started_ || !onStage_) return;
  started_ = true;
  addedToStage();
  runScript(state_);
}

// --- Timeline ---

int Clip::totalStates() const {
  return class_ ? class_->states : 1;
}

std::string Clip::currentLabel() const {
  return class_ ? class_->labelOf(state_) : "";
}

// A failed go-to is reported and changes nothing, not even whether the clip plays.
std::optional<int> Clip::checkedState(int state) const {
  if (state >= 1 && state <= totalStates()) return state;
  if (Runtime::exists())
    rt().error("clip '" + path() + "' (" + className_ + "): no state " + std::to_string(state));
  return std::nullopt;
}

std::optional<int> Clip::checkedState(std::string_view label) const {
  auto s = class_ ? class_->stateOf(std::string(label)) : std::nullopt;
  if (!s && Runtime::exists())
    rt().error("clip '" + path() + "' (" + className_ + "): unknown label '" + std::string(label) +
               "'");
  return s;
}

bool Clip::gotoAndStop(int state) {
  auto s = checkedState(state);
  if (!s) return false;
  playing_ = false;
  enterState(*s);
  return true;
}

bool Clip::gotoAndStop(std::string_view label) {
  auto s = checkedState(label);
  return s && gotoAndStop(*s);
}

bool Clip::gotoAndPlay(int state) {
  auto s = checkedState(state);
  if (!s) return false;
  // Playing before the entry, so that a stop() in the entered state's script wins.
  playing_ = true;
  enterState(*s);
  return true;
}

bool Clip::gotoAndPlay(std::string_view label) {
  auto s = checkedState(label);
  return s && gotoAndPlay(*s);
}

void Clip::nextState() {
  if (state_ < totalStates())
    gotoAndStop(state_ + 1);
  else
    playing_ = false;
}

void Clip::prevState() {
  if (state_ > 1)
    gotoAndStop(state_ - 1);
  else
    playing_ = false;
}

void Clip::onState(int state, std::function<void()> script) {
  scripts_[state] = std::move(script);
}

void Clip::onState(std::string_view label, std::function<void()> script) {
  if (!class_) {  // a constructor registering its scripts before its class is applied
    pendingLabelScripts_.emplace_back(std::string(label), std::move(script));
    return;
  }
  auto s = class_->stateOf(std::string(label));
  if (!s) {
    if (Runtime::exists())
      rt().error("clip '" + className_ + "': script for unknown label '" + std::string(label) +
                 "'");
    return;
  }
  onState(*s, std::move(script));
}

void Clip::advanceFrame() {
  if (!playing_) return;
  int total = totalStates();
  if (state_ < total) {
    enterState(state_ + 1);
  } else if (class_ && class_->loops && total > 1) {
    enterState(1);
  } else {
    playing_ = false;
  }
}

void Clip::runScript(int state) {
  auto it = scripts_.find(state);
  if (it == scripts_.end()) return;
  auto script = it->second;  // the script may replace itself
  script();
}

ClipPtr Clip::createPlaced(const Placement& p) {
  ClipPtr c;
  if (Runtime::exists()) c = rt().library().create(p.className);
  if (!c) {
    c = std::make_shared<Clip>();
    if (Runtime::exists())
      rt().error("clip '" + path() + "': unknown class '" + p.className + "' for " + p.name);
  }
  c->name_ = p.name;
  c->x = p.x, c->y = p.y, c->scaleX = p.scaleX, c->scaleY = p.scaleY, c->rotation = p.rotation;
  c->alpha = p.alpha, c->visible = p.visible;
  if (p.width) c->picture.w = *p.width;
  if (p.height) c->picture.h = *p.height;
  if (p.text) c->setText(*p.text);
  if (p.style && c->textField) c->textField->style = *p.style;
  if (p.state && *p.state != c->state_) c->enterState(*p.state);
  return c;
}

void Clip::buildInitialState() {
  state_ = 0;  // nothing placed yet
  enterState(1);
  if (class_ && class_->plays) playing_ = true;
}

void Clip::enterState(int state) {
  state_ = state;
  ChangeMark::mark();
  if (class_) {
    const auto& placements = class_->children;
    if (spanEntered_.size() != placements.size()) spanEntered_.assign(placements.size(), false);
    auto inSpan = [](const Placement& p, int s) { return s >= p.from && s <= p.to; };
    // Children whose span is left go first.
    for (std::size_t i = 0; i < children_.size();) {
      int pi = childPlacement_[i];
      if (pi >= 0 && !inSpan(placements[static_cast<std::size_t>(pi)], state)) {
        removeChild(children_[i].get());
      } else {
        ++i;
      }
    }
    for (std::size_t pi = 0; pi < placements.size(); ++pi)
      if (!inSpan(placements[pi], state)) spanEntered_[pi] = false;
    // Children whose span is entered are made afresh, in placement order below code-added ones.
    for (std::size_t pi = 0; pi < placements.size(); ++pi) {
      const auto& p = placements[pi];
      if (!inSpan(p, state) || spanEntered_[pi]) continue;
      spanEntered_[pi] = true;
      ClipPtr c = createPlaced(p);
      std::size_t at = 0;
      while (at < children_.size() && childPlacement_[at] >= 0 &&
             childPlacement_[at] < static_cast<int>(pi))
        ++at;
      c->parent_ = this;
      children_.insert(children_.begin() + static_cast<long>(at), c);
      childPlacement_.insert(childPlacement_.begin() + static_cast<long>(at), static_cast<int>(pi));
      if (onStage_) c->setOnStage(true);
      // A new child's first script sent this clip on: that go-to has built its own state.
      if (state_ != state) return;
    }
  }
  if (started_) runScript(state);
}

// --- Events ---

void Clip::on(EventType type, std::string key, Handler handler) {
  if (hasHandler(type, key)) return;
  listeners_.push_back({type, std::move(key), std::move(handler)});
}

void Clip::off(EventType type, std::string_view key) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool Clip::hasHandler(EventType type, std::string_view key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool Clip::hasHandlers(EventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type; });
}

void Clip::dispatch(EventType type, Event& ev) {
  // Copy: a handler may attach or detach handlers.
  std::vector<std::pair<std::string, Handler>> run;
  for (auto& l : listeners_)
    if (l.type == type) run.emplace_back(l.key, l.handler);
  for (auto& [key, h] : run) {
    if (!hasHandler(type, key)) continue;  // detached by an earlier handler
    ev.type = type;
    ev.currentTarget = this;
    h(ev);
  }
}

// --- Fields ---

void Clip::expose(std::string name, std::function<Value()> getter) {
  for (auto& e : exposed_)
    if (e.first == name) {
      e.second = std::move(getter);
      return;
    }
  exposed_.emplace_back(std::move(name), std::move(getter));
}
void Clip::expose(std::string name, bool* f) {
  expose(std::move(name), [f] { return Value(*f); });
}
void Clip::expose(std::string name, int* f) {
  expose(std::move(name), [f] { return Value(static_cast<double>(*f)); });
}
void Clip::expose(std::string name, double* f) {
  expose(std::move(name), [f] { return Value(*f); });
}
void Clip::expose(std::string name, std::string* f) {
  expose(std::move(name), [f] { return Value(*f); });
}
void Clip::expose(std::string name, std::vector<std::string>* f) {
  expose(std::move(name), [f] {
    std::string s;
    for (auto& e : *f) s += (s.empty() ? "" : ",") + e;
    return Value(s);
  });
}

std::optional<Value> Clip::field(std::string_view name) const {
  for (auto& e : exposed_)
    if (e.first == name) return e.second();
  if (auto it = vars.find(std::string(name)); it != vars.end()) return it->second;
  if (name == "x") return x;
  if (name == "y") return y;
  if (name == "alpha") return alpha;
  if (name == "visible") return visible;
  if (name == "scaleX") return scaleX;
  if (name == "scaleY") return scaleY;
  if (name == "rotation") return rotation;
  if (name == "state") return static_cast<double>(state_);
  if (name == "label") return currentLabel();
  if (name == "text" && textField) return textField->text;
  if (name == "buttonMode") return buttonMode;
  return std::nullopt;
}

std::vector<std::string> Clip::exposedNames() const {
  std::vector<std::string> out;
  for (auto& e : exposed_) out.push_back(e.first);
  for (auto& [k, v] : vars) out.push_back(k);
  return out;
}

// --- Text ---

void Clip::setText(std::string text) {
  if (!textField) textField.emplace();
  if (textField->text == text) return;
  textField->text = std::move(text);
  ChangeMark::mark();
}

std::string Clip::text() const {
  return textField ? textField->text : std::string();
}

// --- Geometry ---

Matrix Clip::globalMatrix() const {
  Matrix m = localMatrix();
  for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

static Rect boundsUnder(const Clip& c, const Matrix& toSpace) {
  Rect r = toSpace.applyBounds(c.picture);
  std::optional<Rect> window;
  if (c.mask) window = toSpace.applyBounds(*c.mask);
  Rect kids;
  for (auto& ch : c.children()) {
    if (!ch->visible) continue;
    Rect b = boundsUnder(*ch, toSpace * ch->localMatrix());
    // Each child is clipped on its own: one parked outside the window adds nothing.
    if (window) b = b.intersected(*window);
    kids = kids.united(b);
  }
  return r.united(kids);
}

Rect Clip::boundsIn(const Clip* space) const {
  Matrix toSpace = globalMatrix();
  if (space) toSpace = space->globalMatrix().inverted() * toSpace;
  return boundsUnder(*this, toSpace);
}

bool Clip::hitTestObject(const Clip& other) const {
  return boundsIn(nullptr).overlaps(other.boundsIn(nullptr));
}

bool Clip::shownOnStage() const {
  if (!onStage_) return false;
  for (const Clip* c = this; c; c = c->parent_)
    if (!c->visible) return false;
  return true;
}

void Clip::applyClass(const ClipClass& cls) {
  class_ = &cls;
  className_ = cls.name;
  picture = {cls.originX, cls.originY, cls.width, cls.height};
  hitPicture = cls.hit;
  colour = cls.colour;
  mask = cls.mask;
  auto pending = std::move(pendingLabelScripts_);
  pendingLabelScripts_.clear();
  for (auto& [label, script] : pending) onState(label, std::move(script));
  if (cls.isText) {
    textField.emplace();
    textField->text = cls.text;
    textField->style = cls.style;
  }
}

}  // namespace plat
