#include "platform/clip.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>

#include "platform/runtime.h"

namespace plat {

const std::string Clip::kPlainClass = "Clip";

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

namespace {
std::uint64_t g_clipsMade = 0;
}

Clip::Clip() : serial_(++g_clipsMade) {}
Clip::~Clip() {
  for (auto& c : children_) c->parent_ = nullptr;
  if (releaseAt_ != kNotListed) unlistRelease();
}

int Clip::numberFrom(std::size_t at) const {
  int n = -1;
  auto first = name_.data() + at, last = name_.data() + name_.size();
  auto [p, ec] = std::from_chars(first, last, n);
  if (ec != std::errc() || p != last) return -1;
  return n;
}

// --- Tree ---

void Clip::setName(std::string n) {
  ChangeMark::mark();
  if (n == name_) return;
  Clip* p = parent_;
  if (p) ++p->childrenChanges_;
  if (!p || !p->indexed_) {
    name_ = std::move(n);
    return;
  }
  NameEntry* old = indexEntry_;
  std::string oldName = std::exchange(name_, std::move(n));
  if (--old->count == 0) {
    p->byName_.erase(p->byName_.find(oldName));
  } else if (old->topmost == this) {
    p->indexTopmost(*old, oldName);
  }
  NameEntry& entry = p->nameEntry(name_);
  ++entry.count;
  indexEntry_ = &entry;
  p->indexTopmost(entry, name_);
}

Clip::NameEntry& Clip::nameEntry(const std::string& name) {
  auto [it, fresh] = byName_.try_emplace(name);
  if (!fresh && it->second.count == 0) --vacantNames_;
  return it->second;
}

void Clip::indexTopmost(NameEntry& entry, const std::string& name) {
  for (auto c = children_.rbegin(); c != children_.rend(); ++c)
    if ((*c)->name_ == name) {
      entry.topmost = c->get();
      return;
    }
}

void Clip::insertChild(std::size_t at, ClipPtr child, int placement) {
  Clip* c = child.get();
  c->parent_ = this;
  children_.insert(children_.begin() + static_cast<long>(at), std::move(child));
  childPlacement_.insert(childPlacement_.begin() + static_cast<long>(at), placement);
  ++childrenChanges_;
  if (!indexed_) {
    if (children_.size() >= kIndexFrom) buildIndex();
    return;
  }
  auto& entry = nameEntry(c->name_);
  c->indexEntry_ = &entry;
  if (entry.count++ == 0 || at + 1 == children_.size())
    entry.topmost = c;
  else
    indexTopmost(entry, c->name_);
}

ClipPtr Clip::eraseChild(std::size_t at) {
  ClipPtr c = std::move(children_[at]);
  children_.erase(children_.begin() + static_cast<long>(at));
  childPlacement_.erase(childPlacement_.begin() + static_cast<long>(at));
  ++childrenChanges_;
  unindex(*c);
  return c;
}

void Clip::buildIndex() {
  indexed_ = true;
  for (auto& c : children_) {  // bottom first: the topmost of a name is the last one seen
    auto& entry = nameEntry(c->name_);
    ++entry.count;
    entry.topmost = c.get();
    c->indexEntry_ = &entry;
  }
}

// After the child has left the children vector.
void Clip::unindex(Clip& c) {
  if (!indexed_) return;
  NameEntry* entry = std::exchange(c.indexEntry_, nullptr);
  if (!entry) return;
  if (--entry->count == 0) {
    // The entry stays for the next child of that name, as a view entered again brings back the
    // same names; the vacant ones go once they outnumber the rest.
    entry->topmost = nullptr;
    if (++vacantNames_ > 64 && vacantNames_ * 2 > byName_.size()) {
      std::erase_if(byName_, [](const auto& e) { return e.second.count == 0; });
      vacantNames_ = 0;
    }
  } else if (entry->topmost == &c) {
    indexTopmost(*entry, c.name_);
  }
}

Clip* Clip::addChild(ClipPtr child) {
  if (!child) return nullptr;
  ChangeMark::mark();
  if (child->parent_ == this) {
    // Brought to the front: it never leaves the stage (its tweens and bound timers go on), and
    // a placed child still goes when its span is left.
    auto i = static_cast<std::size_t>(std::find(children_.begin(), children_.end(), child) -
                                      children_.begin());
    int placement = childPlacement_[i];
    eraseChild(i);
    insertChild(children_.size(), child, placement);
    return child.get();
  }
  if (child->parent_) child->removeFromParent();
  insertChild(children_.size(), child, -1);
  if (onStage_) child->setOnStage(true);
  return child.get();
}

void Clip::removeChild(Clip* child) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() != child) continue;
    ChangeMark::mark();
    ClipPtr keep = eraseChild(i);  // alive until it has left the stage
    keep->parent_ = nullptr;
    if (keep->onStage_) keep->setOnStage(false);
    return;
  }
}

void Clip::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

Clip* Clip::child(std::string_view name) const {
  if (!indexed_) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
      if ((*it)->name_ == name) return it->get();
    return nullptr;
  }
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.topmost;
}

// Follows one name per dot: "cub.cu1" looks for cub here, then for cu1 inside it. An empty path
// gives the clip itself, and a name not found gives null.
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
  if (!on) {
    ++stageLeaves;
    if (Runtime::exists()) rt().clock().ownerLeft(this);
  }
  if (on && playing_) setPlaying(true);
  // The children as they stand now are walked, though a first script may add, remove or
  // reorder them: each is taken while it is still a child. Noted by address and serial, as a
  // child removed meanwhile may be gone and its address taken by a new clip.
  struct Noted {
    Clip* clip;
    std::uint64_t serial;
  };
  constexpr std::size_t kInline = 32;
  Noted inlineNotes[kInline];
  std::vector<Noted> moreNotes;
  const std::size_t n = children_.size();
  Noted* notes = inlineNotes;
  if (n > kInline) {
    moreNotes.resize(n);
    notes = moreNotes.data();
  }
  for (std::size_t i = 0; i < n; ++i) notes[i] = {children_[i].get(), children_[i]->serial_};
  const std::uint64_t changes = childrenChanges_;
  for (std::size_t i = 0; i < n; ++i) {
    auto at = children_.begin() + static_cast<long>(i);
    if (childrenChanges_ != changes) {
      at = std::find_if(children_.begin(), children_.end(), [&](const ClipPtr& k) {
        return k.get() == notes[i].clip && k->serial_ == notes[i].serial;
      });
      if (at == children_.end()) continue;
    }
    ClipPtr c = *at;  // alive while its own scripts run, even if one removes it
    if (c->parent_ == this) c->setOnStage(on);
  }
  if (on)
    startIfNeeded();
  else
    removedFromStage();
}

void Clip::startIfNeeded() {
  if (started_ || !onStage_) return;
  // Marked before the calls, so that nothing they set off can start the clip a second time.
  // Leaving the stage does not clear the mark: a clip that comes back keeps its state and does not
  // rerun its first script.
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
    rt().error("clip '" + path() + "' (" + className() + "): no state " + std::to_string(state));
  return std::nullopt;
}

std::optional<int> Clip::checkedState(std::string_view label) const {
  auto s = class_ ? class_->stateOf(std::string(label)) : std::nullopt;
  if (!s && Runtime::exists())
    rt().error("clip '" + path() + "' (" + className() + "): unknown label '" + std::string(label) +
               "'");
  return s;
}

bool Clip::gotoAndStop(int state) {
  auto s = checkedState(state);
  if (!s) return false;
  playing_ = false;
  // Going to the state a started clip is already in keeps its placed children but runs the state's
  // script once more.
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
  setPlaying(true);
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
      rt().error("clip '" + className() + "': script for unknown label '" + std::string(label) +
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
    // A single-state clip is kept out of here, or it would enter state 1 and run its script on
    // every frame.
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
  if (Runtime::exists()) c = rt().library().create(p);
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
  if (class_ && class_->plays) setPlaying(true);
}

void Clip::setPlaying(bool on) {
  playing_ = on;
  // The runtime advances only the clips it lists, so a playing clip on the stage is listed.
  if (on && onStage_ && Runtime::exists() && listedBy_ != rt().serial()) {
    listedBy_ = rt().serial();
    rt().listPlaying(*this);
  }
}

void Clip::enterState(int state) {
  state_ = state;
  ChangeMark::mark();
  if (class_) {
    const auto& placements = class_->children;
    if (spanCount_ != placements.size()) {
      spanCount_ = placements.size();
      spanBits_ = 0;
      spanMore_.assign(spanCount_ > 64 ? (spanCount_ - 1) / 64 : 0, 0);
    }
    auto inSpan = [](const Placement& p, int s) { return s >= p.from && s <= p.to; };
    // Children whose span is left go first, bottom first, in one pass over the children.
    std::vector<ClipPtr> leaving;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
      int pi = childPlacement_[i];
      if (pi >= 0 && !inSpan(placements[static_cast<std::size_t>(pi)], state)) {
        if (leaving.empty()) leaving.reserve(children_.size() - i);
        leaving.push_back(std::move(children_[i]));
      } else {
        children_[kept] = std::move(children_[i]);
        childPlacement_[kept++] = pi;
      }
    }
    if (!leaving.empty()) {
      children_.resize(kept);
      childPlacement_.resize(kept);
      ++childrenChanges_;
      for (auto& c : leaving) unindex(*c);
      for (auto& c : leaving) {
        c->parent_ = nullptr;
        if (c->onStage_) c->setOnStage(false);
      }
      leaving.clear();
    }
    // Only placements entered before can have to be marked left: their bits are walked.
    for (std::size_t w = 0; w <= spanMore_.size(); ++w) {
      std::uint64_t& word = spanWord(w);
      for (std::uint64_t rest = word; rest != 0; rest &= rest - 1) {
        auto bit = static_cast<std::size_t>(std::countr_zero(rest));
        if (!inSpan(placements[w * 64 + bit], state)) word &= ~(std::uint64_t{1} << bit);
      }
    }
    // Children whose span is entered are made afresh, in placement order below code-added ones.
    // Each goes above the placed children of lower placements; the search for that spot goes
    // on from the last one unless a first script changed the children meanwhile.
    std::size_t at = 0;
    std::uint64_t changes = childrenChanges_;
    // The placements stay as they are while their clips are made (the class is fixed), so the
    // walk over them keeps its own bounds: a scene's state passes over hundreds of them.
    const Placement* all = placements.data();
    const std::size_t count = placements.size();
    for (std::size_t pi = 0; pi < count; ++pi) {
      const Placement& p = all[pi];
      if (state < p.from || state > p.to || spanEntered(pi)) continue;
      setSpanEntered(pi, true);
      ClipPtr c = createPlaced(p);
      if (changes != childrenChanges_) at = 0;
      while (at < children_.size() && childPlacement_[at] >= 0 &&
             childPlacement_[at] < static_cast<int>(pi))
        ++at;
      insertChild(at, c, static_cast<int>(pi));
      ++at;
      changes = childrenChanges_;
      if (onStage_) c->setOnStage(true);
      // A new child's first script sent this clip on: that go-to has built its own state.
      if (state_ != state) return;
    }
  }
  if (started_) runScript(state);
}

// --- Events ---

namespace {
bool isRelease(EventType t) {
  return t == EventType::TapUp || t == EventType::Tap;
}
// Every clip with a handler for the release of a tap (tap-up or tap), in no order. Never
// destroyed, so that a clip that outlives the others at exit still finds it.
std::vector<Clip*>& releaseList() {
  static auto* list = new std::vector<Clip*>;
  return *list;
}
}  // namespace

const std::vector<Clip*>& Clip::releaseListening() {
  return releaseList();
}

void Clip::countReleaseHandlers() {
  bool listed = releaseAt_ != kNotListed;
  bool listens = std::any_of(listeners_.begin(), listeners_.end(),
                             [](const Listener& l) { return isRelease(l.type); });
  if (listens == listed) return;
  if (listens) {
    releaseAt_ = releaseList().size();
    releaseList().push_back(this);
  } else {
    unlistRelease();
  }
}

void Clip::unlistRelease() {
  auto& list = releaseList();
  Clip* last = list.back();
  list[releaseAt_] = last;
  last->releaseAt_ = releaseAt_;
  list.pop_back();
  releaseAt_ = kNotListed;
}

void Clip::on(EventType type, std::string key, Handler handler) {
  if (hasHandler(type, key)) return;
  if (listeners_.empty()) listeners_.reserve(4);  // a button's few handlers in one go
  listeners_.push_back({type, std::move(key), std::move(handler)});
  if (isRelease(type) && releaseAt_ == kNotListed) countReleaseHandlers();
}

void Clip::off(EventType type, std::string_view key) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
  if (isRelease(type) && releaseAt_ != kNotListed) countReleaseHandlers();
}

bool Clip::hasHandler(EventType type, std::string_view key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool Clip::hasHandlers(EventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type; });
}

bool Clip::dispatch(EventType type, Event& ev) {
  // Most objects an event passes have no handler for it: nothing to copy then.
  if (!hasHandlers(type)) return false;
  // Copy: a handler may attach or detach handlers.
  std::vector<std::pair<std::string, Handler>> run;
  run.reserve(listeners_.size());
  for (auto& l : listeners_)
    if (l.type == type) run.emplace_back(l.key, l.handler);
  bool ran = false;
  for (auto& [key, h] : run) {
    if (!hasHandler(type, key)) continue;  // detached by an earlier handler
    ev.type = type;
    ev.currentTarget = this;
    h(ev);
    ran = true;
  }
  return ran;
}

// --- Fields ---

std::optional<std::size_t> Clip::exposedIndex(std::string_view name) const {
  if (!exposedAt_.empty()) {
    auto it = exposedAt_.find(name);
    if (it == exposedAt_.end()) return std::nullopt;
    return it->second;
  }
  for (std::size_t i = 0; i < exposed_.size(); ++i)
    if (exposed_[i].first == name) return i;
  return std::nullopt;
}

void Clip::expose(std::string name, std::function<Value()> getter) {
  if (auto i = exposedIndex(name)) {
    exposed_[*i].second = std::move(getter);
    return;
  }
  exposed_.emplace_back(std::move(name), std::move(getter));
  // A scene exposes a few hundred fields: past a handful they are found by hashing.
  if (exposed_.size() == kIndexFrom * 2) {
    for (std::size_t i = 0; i < exposed_.size(); ++i) exposedAt_.emplace(exposed_[i].first, i);
  } else if (!exposedAt_.empty()) {
    exposedAt_.emplace(exposed_.back().first, exposed_.size() - 1);
  }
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
  if (auto i = exposedIndex(name)) return exposed_[*i].second();
  if (fieldSource_)
    if (auto v = fieldSource_(name)) return v;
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
  if (name == "glows") return static_cast<double>(filters.size());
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
  // The mask limits the children only; the clip's own picture counts whole. With a window from 0
  // to 100 across, a child from 80 to 150 counts as 80 to 100.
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
  // Goes out to the root's outer space and back in through the inverse, so space need not be a
  // parent of this clip.
  if (space) toSpace = space->globalMatrix().inverted() * toSpace;
  return boundsUnder(*this, toSpace);
}

bool Clip::hitTestObject(const Clip& other) const {
  return boundsIn(nullptr).overlaps(other.boundsIn(nullptr));
}

// Alpha is not asked: a fully transparent clip still counts as shown, while one hidden parent is
// enough to make the answer false.
bool Clip::shownOnStage() const {
  if (!onStage_) return false;
  for (const Clip* c = this; c; c = c->parent_)
    if (!c->visible) return false;
  return true;
}

void Clip::applyClass(const ClipClass& cls) {
  class_ = &cls;
  // Room for the children of a state or two, so that building one does not grow them piecemeal.
  std::size_t room = std::min<std::size_t>(cls.children.size(), 32);
  children_.reserve(room);
  childPlacement_.reserve(room);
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
