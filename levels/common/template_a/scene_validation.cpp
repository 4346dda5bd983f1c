// The check of a level's tables against its views and flags, when the scene joins the stage.
#include <algorithm>

#include "levels/common/template_a/scene_a.h"
#include "platform/runtime.h"

namespace levels::template_a {

void SceneA::addedToStage() {
  validate();
}

// Findings are only reported, never acted on, so one pass lists them all and the level still runs.
void SceneA::validate() {
  auto report = [this](const std::string& what) {
    plat::rt().error("level scene '" + className() + "': " + what);
  };
  auto checkFlags = [&](const Conditions& when, const std::string& where) {
    for (auto& c : when) {
      std::string_view name = c;
      // The "!" is stripped before the lookup, so "!ph3" is tested as "ph3"; the empty test guards
      // the index.
      if (!name.empty() && name[0] == '!') name.remove_prefix(1);
      if (!flag(name)) report(where + ": unknown flag '" + std::string(name) + "'");
    }
  };
  // Without a clip class the labels cannot be compared with states, so those tests are skipped.
  const plat::ClipClass* cls = clipClass();
  for (const View& v : config_.views) {
    if (cls && !cls->stateOf(v.label)) report("view '" + v.label + "' has no state");
    for (const Rule& r : v.rules) {
      checkFlags(r.when, "view '" + v.label + "'");
      if (r.kind == Rule::Kind::SetFlag) checkFlags({r.path}, "view '" + v.label + "'");
      // Both maps count because runUse looks in both. The result matters only for Arm and Call,
      // since the other kinds name no handler.
      bool known = config_.uses.count(r.use) || config_.custom.count(r.use);
      if ((r.kind == Rule::Kind::Arm || r.kind == Rule::Kind::Call) && !known)
        report("view '" + v.label + "': unknown handler '" + r.use + "'");
    }
  }
  for (auto& [name, u] : config_.uses) {
    checkFlags(u.needs, "handler '" + name + "'");
    checkFlags(u.sets, "handler '" + name + "'");
    checkFlags(u.clears, "handler '" + name + "'");
    // Item 0 passes, as it marks a one-tap control; with 22 items, 23 is reported.
    if (u.item < 0 || u.item > config_.items)
      report("handler '" + name + "': no item " + std::to_string(u.item));
    for (auto& s : u.later) {
      checkFlags(s.sets, "handler '" + name + "'");
      if (!s.check.empty() && !config_.checks.count(s.check))
        report("handler '" + name + "': unknown check '" + s.check + "'");
    }
  }
  for (auto& [name, c] : config_.checks) {
    checkFlags(c.all, "check '" + name + "'");
    // An unknown result flag would make runCheck return without a word, so it is reported here.
    checkFlags({c.result}, "check '" + name + "'");
  }
  for (auto& p : config_.panels) {
    for (auto& r : p.rules) checkFlags(r.when, "panel " + std::to_string(p.number));
    // Panel 3, for example, needs a child "panel3_mc" already in place when the scene joins the
    // stage.
    if (!child("panel" + std::to_string(p.number) + "_mc"))
      report("no clip panel" + std::to_string(p.number) + "_mc");
  }
  for (auto& sub : config_.subHotspots)
    if (cls && !cls->stateOf(sub.target)) report("sub-hotspot '" + sub.name + "' leads to no view");
  for (auto& m : config_.mainViews)
    for (auto& [n, label] : m.closeUps)
      if (cls && !cls->stateOf(label))
        report("hotspot hit" + std::to_string(n) + " of '" + m.label + "' leads to no view");
}

}  // namespace levels::template_a
