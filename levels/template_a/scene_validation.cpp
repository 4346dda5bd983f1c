// The checks of a level's tables: on their own when the level is registered, against the
// scene's class when the scene joins the stage.
#include <algorithm>

#include "levels/template_a/scene_a.h"
#include "levels/template_a/tables_check.h"
#include "platform/runtime.h"

namespace levels::template_a {

std::vector<std::string> checkTables(const SceneConfig& config) {
  std::vector<std::string> problems;
  std::string level = "level" + std::to_string(config.number);
  auto report = [&](const std::string& what) { problems.push_back(level + ": " + what); };
  kit::FlagStore flags;
  declareFlags(flags, config);
  auto checkFlags = [&](const Conditions& when, const std::string& where) {
    for (auto& c : when) {
      std::string_view name = kit::FlagStore::nameIn(c);
      if (!flags.has(name)) report(where + ": unknown flag '" + std::string(name) + "'");
    }
  };
  for (const View& v : config.views) {
    for (const Rule& r : v.rules) {
      checkFlags(r.when, "view '" + v.label + "'");
      if (r.kind == Rule::Kind::SetFlag) checkFlags({r.path}, "view '" + v.label + "'");
      bool known = config.uses.count(r.use) || config.custom.count(r.use);
      if ((r.kind == Rule::Kind::Arm || r.kind == Rule::Kind::Call) && !known)
        report("view '" + v.label + "': unknown handler '" + r.use + "'");
    }
  }
  for (auto& [name, u] : config.uses) {
    checkFlags(u.needs, "handler '" + name + "'");
    checkFlags(u.sets, "handler '" + name + "'");
    checkFlags(u.clears, "handler '" + name + "'");
    if (u.item < 0 || u.item > config.items)
      report("handler '" + name + "': no item " + std::to_string(u.item));
    for (auto& s : u.later) {
      checkFlags(s.sets, "handler '" + name + "'");
      if (!s.check.empty() && !config.checks.count(s.check))
        report("handler '" + name + "': unknown check '" + s.check + "'");
    }
  }
  for (auto& [name, c] : config.checks) {
    checkFlags(c.all, "check '" + name + "'");
    checkFlags({c.result}, "check '" + name + "'");
  }
  for (auto& p : config.panels)
    for (auto& r : p.rules) checkFlags(r.when, "panel " + std::to_string(p.number));
  return problems;
}

std::vector<std::string> SceneA::checkAgainstClass() const {
  std::vector<std::string> problems;
  auto report = [&](const std::string& what) { problems.push_back(levelName() + ": " + what); };
  const plat::ClipClass* cls = clipClass();
  for (const View& v : config_.views)
    if (cls && !cls->stateOf(v.label)) report("view '" + v.label + "' has no state");
  for (auto& p : config_.panels)
    if (!child("panel" + std::to_string(p.number) + "_mc"))
      report("no clip panel" + std::to_string(p.number) + "_mc");
  for (auto& sub : config_.subHotspots)
    if (cls && !cls->stateOf(sub.target)) report("sub-hotspot '" + sub.name + "' leads to no view");
  for (auto& m : config_.mainViews)
    for (auto& [n, label] : m.closeUps)
      if (cls && !cls->stateOf(label))
        report("hotspot hit" + std::to_string(n) + " of '" + m.label + "' leads to no view");
  return problems;
}

}  // namespace levels::template_a
