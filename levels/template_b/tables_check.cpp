#include "levels/template_b/tables_check.h"

#include <set>

#include "levels/template_b/storage_bar.h"

namespace levels::template_b {

namespace {

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

class TableChecker {
 public:
  explicit TableChecker(const LevelTables& t) : t_(t) {
    declareFlags(flags_, t);
    for (const auto& v : t.views) labels_.insert(v.label);
    for (const auto& c : t.clueRemovals) clueNames_.insert(c.name);
  }

  std::vector<std::string> run() {
    views();
    for (std::size_t k = 0; k < t_.hotspots.size(); ++k)
      label("hotspot hit" + std::to_string(k + 1), t_.hotspots[k]);
    for (std::size_t i = 0; i < t_.useRules.size(); ++i) useRule(i, t_.useRules[i]);
    for (const auto& r : t_.pickupRules) once("pickup rule " + r.flag, r);
    std::set<std::string> named;
    for (const auto& c : t_.clueRemovals) {
      if (!named.insert(c.name).second) problem("clue removal " + c.name, "named twice");
      once("clue removal " + c.name, c.rule);
    }
    counted();
    if (!t_.frame.paging) problem("frame", "no paging rule for the bar");
    panels();
    for (const auto& c : t_.clips) {
      std::string where = "clip " + c.symbol;
      if (c.symbol.empty()) problem("clip", "a clip script without a symbol");
      for (const auto& [state, actions] : c.states) {
        if (state < 1) problem(where, "state " + std::to_string(state) + " is not a state");
        walk(where + " state " + std::to_string(state), actions, false);
      }
    }
    for (const auto& p : t_.dials) puzzle(p);
    return std::move(problems_);
  }

 private:
  void problem(const std::string& where, const std::string& what) {
    problems_.push_back(t_.scene + ": " + where + ": " + what);
  }
  bool known(const std::string& l) const { return labels_.count(l) != 0; }
  void label(const std::string& where, const std::string& l) {
    if (!known(l)) problem(where, "unknown view " + quoted(l));
  }
  void flag(const std::string& where, const std::string& name) {
    if (!flags_.has(kit::FlagStore::nameIn(name))) problem(where, "unknown flag '" + name + "'");
  }
  void item(const std::string& where, int n) {
    if (n < 1 || n > t_.items)
      problem(where,
              "item " + std::to_string(n) + " is outside items 1 to " + std::to_string(t_.items));
  }
  void targetNumber(const std::string& where, int m) {
    if (m < 1 || m > t_.targets)
      problem(where, "target hitstobj" + std::to_string(m) + " is outside targets 1 to " +
                         std::to_string(t_.targets));
  }

  void views() {
    if (t_.views.empty()) {
      problem("views", "the level has no views");
      return;
    }
    if (t_.views.front().label != kMainView || !t_.views.front().parent.empty())
      problem("view " + quoted(t_.views.front().label),
              "the first view must be the main view \"bg1\"");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < t_.views.size(); ++i) {
      const auto& v = t_.views[i];
      std::string where = "view " + quoted(v.label);
      if (!seen.insert(v.label).second) problem(where, "listed twice");
      if (i > 0 && v.parent.empty()) problem(where, "a close-up without a parent view");
      if (!v.parent.empty()) label(where + " parent", v.parent);
      walk(where, v.script, false);
    }
  }

  void walk(const std::string& where, const std::vector<Action>& actions, bool itemUse) {
    for (const auto& a : actions) {
      for (const auto& c : a.when) flag(where, c);
      switch (a.what) {
        case Do::SetFlag:
          flag(where, a.path);
          break;
        case Do::View:
          label(where, a.path);
          break;
        case Do::Consume:
          item(where + " consume", a.n);
          break;
        case Do::State:
          if (a.n < 1) problem(where, "state " + std::to_string(a.n) + " for '" + a.path + "'");
          break;
        case Do::HideTarget:
          if (!itemUse) problem(where, "only an item use hides its target");
          break;
        case Do::Target:
          targetNumber(where, numberInPath(a.path, "hitstobj"));
          break;
        case Do::Pickup:
        case Do::Picture: {
          int n = numberInPath(a.path, "thing");
          if (n < 1 || n > t_.items)
            problem(where,
                    "pickup '" + a.path + "' is outside items 1 to " + std::to_string(t_.items));
          break;
        }
        case Do::CountedPickup:
          if (a.n < 1 || a.n > static_cast<int>(t_.counted.size()))
            problem(where, "counted item " + std::to_string(a.n) + " of '" + a.path + "'");
          else {
            const CountedItem& c = t_.counted[static_cast<std::size_t>(a.n - 1)];
            flag(where, c.flagStem + std::to_string(numberInPath(a.path, c.pieceStem)));
          }
          break;
        case Do::CountDown:
          if (a.n < 1 || a.n > static_cast<int>(t_.counted.size()))
            problem(where, "count-down of counted item " + std::to_string(a.n));
          break;
        case Do::RemoveClue:
          if (!clueNames_.count(a.path)) problem(where, "unknown clue removal '" + a.path + "'");
          break;
        case Do::Blocker:
          if (t_.frame.blocker.empty()) problem(where, "the frame has no input blocker");
          break;
        case Do::Call:
          if (a.path.empty()) problem(where, "a call without an operation");
          break;
        case Do::Control:
        case Do::After:
        case Do::Later:
        case Do::OnScene:
          walk(where, a.then, itemUse);
          break;
        default:
          break;
      }
    }
  }

  void useRule(std::size_t i, const UseRule& r) {
    std::string where = "item use " + std::to_string(i + 1) + " (item " + std::to_string(r.item) +
                        " on hitstobj" + std::to_string(r.target) + ")";
    item(where, r.item);
    targetNumber(where, r.target);
    for (const auto& c : r.when) flag(where, c);
    walk(where, r.effects, true);
  }

  void once(const std::string& where, const OnceRule& r) {
    flag(where, r.flag);
    flag(where, r.guard);
    item(where, r.item);
  }

  void panels() {
    std::set<int> items;
    for (const auto& p : t_.panels) {
      std::string where = "panel " + p.panel;
      item(where, p.item);
      if (!items.insert(p.item).second)
        problem(where, "item " + std::to_string(p.item) + " has two panels");
      if (p.panel.empty() || p.close.empty())
        problem(where, "a panel needs its clip and close button");
      walk(where, p.onClose, false);
      walk(where, p.onOpen, false);
    }
  }

  void counted() {
    for (const auto& c : t_.counted) {
      std::string where = "counted item " + std::to_string(c.item);
      item(where, c.item);
      if (c.flagStem.empty() || c.heldField.empty() || c.text.empty() || c.fullSetFlag.empty())
        problem(where, "a counted item needs its flag stem, held field, text and full-set flag");
      if (c.fullSet < 1) problem(where, "a full set of " + std::to_string(c.fullSet));
    }
  }

  void puzzle(const DialSetup& p) {
    std::string where = "puzzle " + p.className;
    if (!p.view.empty()) label(where, p.view);
    if (p.stem.empty()) problem(where, "pieces without a stem");
    if (p.states < 2) problem(where, "pieces of " + std::to_string(p.states) + " states");
    if (p.pieces() == 0) problem(where, "no pieces");
    for (const auto& solution : p.solutions) {
      if (static_cast<int>(solution.size()) != p.pieces())
        problem(where, "a solution of another number of pieces");
      for (int s : solution)
        if (s < 1 || s > p.states)
          problem(where, "target state " + std::to_string(s) + " outside 1 to " +
                             std::to_string(p.states));
    }
    for (const auto& c : p.needs) flag(where, c);
    if (p.onSolved.empty()) problem(where, "nothing happens on success");
    walk(where, p.onSolved, false);
  }

  const LevelTables& t_;
  kit::FlagStore flags_;
  std::set<std::string> labels_;
  std::set<std::string> clueNames_;
  std::vector<std::string> problems_;
};

// Whether `path` below a clip of class `cls` is placed; `state` 0 means any state.
bool placed(const plat::ClipClass& cls, int state, const std::string& path,
            const plat::Library& lib) {
  if (path.empty()) return true;
  auto dot = path.find('.');
  std::string first = path.substr(0, dot);
  std::string rest = dot == std::string::npos ? "" : path.substr(dot + 1);
  for (const auto& p : cls.children) {
    if (p.name != first || (state != 0 && (state < p.from || state > p.to))) continue;
    if (rest.empty()) return true;
    if (const plat::ClipClass* inner = lib.clipClass(p.className);
        inner && placed(*inner, 0, rest, lib))
      return true;
  }
  return false;
}

class ClassChecker {
 public:
  ClassChecker(const LevelTables& t, const plat::ClipClass& scene, const plat::Library& lib)
      : t_(t), scene_(scene), lib_(lib) {}

  std::vector<std::string> run() {
    for (const auto& v : t_.views) {
      auto state = scene_.stateOf(v.label);
      if (!state) {
        problem("view " + quoted(v.label), "not a state of the scene class '" + scene_.name + "'");
        continue;
      }
      paths("view " + quoted(v.label), scene_, *state, v.script);
    }
    int main = scene_.stateOf(kMainView).value_or(1);
    for (std::size_t k = 1; k <= t_.hotspots.size(); ++k)
      need("hotspots", scene_, main, "hit" + std::to_string(k));
    for (const char* part : {"back_btn", "next_inv", "prev_inv", "nhit", "phit"})
      need("scene", scene_, main, part);
    need("scene", scene_, main, t_.frame.panels.overlay);
    for (const auto& overlay : t_.frame.startHides) need("scene", scene_, main, overlay);
    if (!t_.frame.blocker.empty()) need("scene", scene_, main, t_.frame.blocker);
    for (int k = 1; k <= StorageBar::kSlots; ++k)
      need("storage bar", scene_, main, "storagedevice.pos" + std::to_string(k));
    for (int n = 1; n <= t_.items; ++n)
      need("storage bar", scene_, main, "storagedevice.stobj" + std::to_string(n));
    for (const auto& c : t_.counted)
      need("counted item " + std::to_string(c.item), scene_, main,
           "storagedevice.stobj" + std::to_string(c.item) + "." + c.text);
    for (const auto& p : t_.panels) {
      need("panel " + p.panel, scene_, main, p.panel);
      need("panel " + p.panel, scene_, main, p.panel + "." + p.close);
      paths("panel " + p.panel, scene_, main, p.onClose);
      paths("panel " + p.panel, scene_, main, p.onOpen);
    }
    for (std::size_t i = 0; i < t_.useRules.size(); ++i)
      paths("item use " + std::to_string(i + 1), scene_, 0, t_.useRules[i].effects);
    for (const auto& c : t_.clips) {
      const plat::ClipClass* cls = lib_.clipClass(c.symbol);
      if (!cls) {
        problem("clip " + c.symbol, "no such class in the manifest");
        continue;
      }
      for (const auto& [state, actions] : c.states) {
        std::string where = "clip " + c.symbol + " state " + std::to_string(state);
        if (state > cls->states)
          problem(where, "the class has " + std::to_string(cls->states) + " states");
        paths(where, *cls, state, actions);
      }
    }
    for (const auto& p : t_.dials) puzzle(p);
    return std::move(problems_);
  }

 private:
  void problem(const std::string& where, const std::string& what) {
    problems_.push_back(t_.scene + ": " + where + ": " + what);
  }
  void need(const std::string& where, const plat::ClipClass& cls, int state,
            const std::string& path) {
    if (!placed(cls, state, path, lib_))
      problem(where, "no clip '" + path + "' placed in '" + cls.name + "'");
  }
  void paths(const std::string& where, const plat::ClipClass& cls, int state,
             const std::vector<Action>& actions) {
    for (const auto& a : actions) {
      if (namesClip(a.what)) need(where, cls, state, a.path);
      if (a.what == Do::Control || a.what == Do::After) paths(where, cls, state, a.then);
      // Paths below the scene, on any of its views.
      if (a.what == Do::OnScene) paths(where, scene_, 0, a.then);
    }
  }
  void puzzle(const DialSetup& p) {
    std::string where = "puzzle " + p.className;
    const plat::ClipClass* cls = lib_.clipClass(p.className);
    if (!cls) {
      problem(where, "no such class in the manifest");
      return;
    }
    if (p.view.empty() && !placedBelow(scene_, p.className))
      problem(where, "not placed in the scene");
    if (auto state = scene_.stateOf(p.view); state && !placedClass(*state, p.className))
      problem(where, "not placed on view " + quoted(p.view));
    for (int k = 1; k <= p.pieces(); ++k) {
      std::string name = p.stem + std::to_string(k);
      const plat::Placement* piece = nullptr;
      for (const auto& c : cls->children)
        if (c.name == name) piece = &c;
      if (!piece) {
        problem(where, "no piece '" + name + "'");
        continue;
      }
      const plat::ClipClass* pc = lib_.clipClass(piece->className);
      if (!pc || pc->states != p.states)
        problem(where, "piece '" + name + "' needs " + std::to_string(p.states) + " states");
      if (piece->state && *piece->state != 1)
        problem(where, "piece '" + name + "' must start at state 1");
    }
    paths(where, *cls, 0, p.onSolved);
  }
  // Placed anywhere below `in` (an item panel's puzzle).
  bool placedBelow(const plat::ClipClass& in, const std::string& cls) const {
    for (const auto& c : in.children) {
      if (c.className == cls) return true;
      const plat::ClipClass* inner = lib_.clipClass(c.className);
      if (inner && inner != &in && placedBelow(*inner, cls)) return true;
    }
    return false;
  }
  bool placedClass(int state, const std::string& cls) const {
    for (const auto& c : scene_.children)
      if (c.className == cls && state >= c.from && state <= c.to) return true;
    return false;
  }

  const LevelTables& t_;
  const plat::ClipClass& scene_;
  const plat::Library& lib_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> checkTables(const LevelTables& tables) {
  return TableChecker(tables).run();
}

std::vector<std::string> checkAgainstClass(const LevelTables& tables, const plat::ClipClass& scene,
                                           const plat::Library& library) {
  return ClassChecker(tables, scene, library).run();
}

}  // namespace levels::template_b
