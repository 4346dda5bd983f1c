#pragma once
// The display object of the game: every picture, button, text field, page and level scene is
// a Clip. The rules it keeps are listed in platform/README.md.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/change_mark.h"
#include "platform/clip_class.h"
#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/value.h"

namespace plat {

class Clip;
using ClipPtr = std::shared_ptr<Clip>;

// A handle that knows when its object is gone: get() is nullptr once the clip was destroyed.
template <class T = Clip>
class Handle {
 public:
  Handle() = default;
  Handle(T* p) : ptr_(p ? std::static_pointer_cast<T>(p->shared_from_this()) : nullptr) {}
  Handle(const std::shared_ptr<T>& p) : ptr_(p) {}
  T* get() const { return ptr_.lock().get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return !ptr_.expired(); }
  void reset() { ptr_.reset(); }

 private:
  std::weak_ptr<T> ptr_;
};

struct GlowFilter {
  std::uint32_t colour = 0xFFFFFF;
  double alpha = 1, blurX = 6, blurY = 6, strength = 2;
  int quality = 1;
};

// A clip's glow filters: replaced as a whole list or cleared, which marks the display changed.
class GlowFilters {
 public:
  GlowFilters() = default;
  GlowFilters& operator=(std::vector<GlowFilter> list) {
    list_ = std::move(list);
    ChangeMark::mark();
    return *this;
  }
  void clear() {
    if (list_.empty()) return;
    list_.clear();
    ChangeMark::mark();
  }
  bool empty() const { return list_.empty(); }
  std::size_t size() const { return list_.size(); }
  const GlowFilter& operator[](std::size_t i) const { return list_[i]; }
  auto begin() const { return list_.begin(); }
  auto end() const { return list_.end(); }
  const std::vector<GlowFilter>& list() const { return list_; }

 private:
  std::vector<GlowFilter> list_;
};

struct TextField {
  std::string text;
  TextStyle style;
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip();
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // Display properties, in the parent's coordinates.
  // Those that change the picture mark the display changed when they change.
  Marked<double> x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
  Marked<double> alpha = 1;  // kept as set; drawn clamped to 0..1
  Marked<bool> visible = true;
  bool mouseEnabled = true;   // this object's own picture takes pointer events
  bool mouseChildren = true;  // its children take pointer events
  bool buttonMode = false;    // hand cursor over it
  GlowFilters filters;
  std::optional<Rect> mask;  // local rectangle; children outside it are neither drawn nor hit
  Rect picture;              // own rectangle in local coordinates, empty for a container
  bool hitPicture = true;    // false: the picture is never hit (art that lets taps through)
  std::optional<std::uint32_t> colour;  // placeholder tint
  std::optional<TextField> textField;   // set for text fields

  const std::string& name() const { return name_; }
  void setName(std::string n);
  const std::string& className() const { return class_ ? class_->name : kPlainClass; }
  const ClipClass* clipClass() const { return class_; }
  // "pos12" -> 12 when the name starts with stem; -1 otherwise.
  int numberAfter(std::string_view stem) const {
    // Most names do not start with the stem (a view's children asked for "hit"): they are
    // turned down here, without a call.
    if (name_.size() <= stem.size() || name_.compare(0, stem.size(), stem) != 0) return -1;
    return numberFrom(stem.size());
  }

  // --- The tree ---
  Clip* parent() const { return parent_; }
  Clip* addChild(ClipPtr child);
  void removeChild(Clip* child);
  void removeFromParent();
  const std::vector<ClipPtr>& children() const { return children_; }
  // Moves on whenever a child is added, removed, reordered or renamed: what a caller found
  // among the children by name still holds while it stands still.
  std::uint64_t childrenVersion() const { return childrenChanges_; }
  // Unique to this object among every clip of the run, even after it is gone.
  std::uint64_t serial() const { return serial_; }
  Clip* child(std::string_view name) const;  // direct child, topmost of that name
  Clip* find(std::string_view path) const;   // "a.b.c" below this clip
  bool onStage() const { return onStage_; }
  Clip* root();              // the top of this clip's tree
  std::string path() const;  // dot path from the stage root
  template <class T>
  T* as() {
    return dynamic_cast<T*>(this);
  }

  // --- Timeline ---
  int totalStates() const;
  int currentState() const { return state_; }
  std::string currentLabel() const;
  bool isPlaying() const { return playing_; }
  bool gotoAndStop(int state);
  bool gotoAndStop(std::string_view label);
  bool gotoAndPlay(int state);
  bool gotoAndPlay(std::string_view label);
  void play() { setPlaying(true); }
  void stop() { playing_ = false; }
  void nextState();  // one state on and stop; nothing at the last
  void prevState();  // one state back and stop; nothing at the first
  // Script run every time the state is entered, after its children exist.
  void onState(int state, std::function<void()> script);
  void onState(std::string_view label, std::function<void()> script);
  // Advances a playing clip by one state (called once per display frame).
  void advanceFrame();

  // --- Events ---
  // Attaching the same (event, key) twice adds nothing; key names the handler.
  void on(EventType type, std::string key, Handler handler);
  void off(EventType type, std::string_view key);
  bool hasHandler(EventType type, std::string_view key) const;
  bool hasHandlers(EventType type) const;
  // Handlers on this object only; says whether any ran.
  bool dispatch(EventType type, Event& ev);
  // Every clip that has a handler for the tap-up or tap event, in no order: the release of a
  // tap far from all of them needs no look at what lies under it.
  static const std::vector<Clip*>& releaseListening();

  // --- Fields the script runner can read ---
  void expose(std::string name, std::function<Value()> getter);
  void expose(std::string name, bool* field);
  void expose(std::string name, int* field);
  void expose(std::string name, double* field);
  void expose(std::string name, std::string* field);
  void expose(std::string name, std::vector<std::string>* field);
  // Fields the clip answers from a table of its own (a level scene's hundreds of flags), asked
  // after the fields exposed by name, which win over it. A second source replaces the first.
  using FieldSource = std::function<std::optional<Value>(std::string_view name)>;
  void exposeSource(FieldSource source) { fieldSource_ = std::move(source); }
  std::map<std::string, Value> vars;  // free-form fields of clips without a class of their own
  // An exposed field, a field of the source, a var, a display property (x, y, alpha, visible,
  // scaleX, scaleY, rotation, state, label, text) in that order.
  std::optional<Value> field(std::string_view name) const;
  std::vector<std::string> exposedNames() const;

  // --- Text ---
  void setText(std::string text);
  std::string text() const;

  // --- Geometry ---
  Matrix localMatrix() const { return Matrix::of(x, y, scaleX, scaleY, rotation); }
  Matrix globalMatrix() const;
  Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
  Point globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }
  // Axis-aligned bounds of this object and its visible children in space's coordinates
  // (global when space is null). Masks clip the children.
  Rect boundsIn(const Clip* space) const;
  bool hitTestObject(const Clip& other) const;
  // Whether the object and all its ancestors are visible.
  bool shownOnStage() const;

  // Set up from a library class; called by the library when the clip is made.
  void applyClass(const ClipClass& cls);
  // Builds the first state's children; the first state's script waits for the stage.
  void buildInitialState();

 protected:
  // Called when the clip joins the stage for the first time, before its first script runs.
  virtual void addedToStage() {}
  // Called each time the clip leaves the stage, after its children have left: what the clip
  // started outside itself (display-wide listeners, its timers) ends here.
  virtual void removedFromStage() {}

 private:
  friend class Runtime;
  std::optional<int> checkedState(int state) const;
  std::optional<int> checkedState(std::string_view label) const;
  void enterState(int state);
  void setOnStage(bool on);
  void startIfNeeded();
  void runScript(int state);
  ClipPtr createPlaced(const Placement& p);
  void setPlaying(bool on);
  // The children vector changes only through these two, which keep the name index.
  void insertChild(std::size_t at, ClipPtr child, int placement);
  ClipPtr eraseChild(std::size_t at);
  void unindex(Clip& child);
  int numberFrom(std::size_t first) const;  // the whole number the name ends with from `first`

  std::string name_;
  static const std::string kPlainClass;  // the class name of a clip made without a class
  const ClipClass* class_ = nullptr;
  Clip* parent_ = nullptr;
  std::vector<ClipPtr> children_;
  std::vector<int> childPlacement_;  // placement index of each child, -1 for added by code
  // Per placement: the current state lies in its span. Most classes place fewer than 64
  // children, whose flags need no allocation.
  std::size_t spanCount_ = 0;
  std::uint64_t spanBits_ = 0;
  std::vector<std::uint64_t> spanMore_;  // placements from the 65th on, 64 to a word
  std::uint64_t& spanWord(std::size_t w) { return w == 0 ? spanBits_ : spanMore_[w - 1]; }
  bool spanEntered(std::size_t pi) const {
    std::uint64_t word = pi < 64 ? spanBits_ : spanMore_[pi / 64 - 1];
    return (word >> (pi % 64)) & 1;
  }
  void setSpanEntered(std::size_t pi, bool on) {
    std::uint64_t& word = spanWord(pi / 64);
    if (on)
      word |= std::uint64_t{1} << (pi % 64);
    else
      word &= ~(std::uint64_t{1} << (pi % 64));
  }
  // The topmost child of each name and how many children bear it, so that a lookup by name
  // costs the same in a scene of three hundred children as in a panel of ten. A clip with a
  // handful of children is searched instead; it is indexed once it has had kIndexFrom.
  static constexpr std::size_t kIndexFrom = 8;
  bool indexed_ = false;
  void buildIndex();
  struct NameEntry {
    Clip* topmost = nullptr;
    int count = 0;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, NameEntry, NameHash, std::equal_to<>> byName_;
  std::size_t vacantNames_ = 0;  // entries of byName_ with no child left
  // The entry of the child's name, made when there is none.
  NameEntry& nameEntry(const std::string& name);
  // Finds the topmost child bearing the entry's name.
  void indexTopmost(NameEntry& entry, const std::string& name);
  // This clip's entry in its parent's index while the parent is indexed (entries with a child
  // are never erased, and the map's nodes stay where they are).
  NameEntry* indexEntry_ = nullptr;
  std::uint64_t childrenChanges_ = 0;  // counts every insertion, removal and renaming
  std::uint64_t serial_;
  std::uint64_t listedBy_ = 0;  // the runtime whose playing clips list this one
  bool onStage_ = false;
  bool started_ = false;
  int state_ = 1;
  bool playing_ = false;
  std::map<int, std::function<void()>> scripts_;
  std::vector<std::pair<std::string, std::function<void()>>> pendingLabelScripts_;
  struct Listener {
    EventType type;
    std::string key;
    Handler handler;
  };
  std::vector<Listener> listeners_;
  static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
  std::size_t releaseAt_ = kNotListed;  // place in releaseListening()
  void countReleaseHandlers();
  void unlistRelease();
  std::vector<std::pair<std::string, std::function<Value()>>> exposed_;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> exposedAt_;
  std::optional<std::size_t> exposedIndex(std::string_view name) const;
  FieldSource fieldSource_;

 public:
  // Increases each time the clip leaves the stage: delays bound to it check it.
  std::uint64_t stageLeaves = 0;
};

}  // namespace plat
