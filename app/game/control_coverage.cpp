#include "app/game/control_coverage.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "app/game/screen_area.h"
#include "platform/json_document.h"

namespace game {

namespace {

// Clips that stand over controls to keep them out of reach while they should be.
const std::set<std::string> kDeliberateCovers = {"nhit",      "phit",    "panel_mc", "ophide",
                                                 "stopPanel", "stop_mc", "dial_lid"};

bool armed(const plat::Clip& c) {
  return c.hasHandlers(plat::EventType::TapDown) || c.hasHandlers(plat::EventType::TapUp) ||
         c.hasHandlers(plat::EventType::Tap);
}

// A class drawn as a border only (a hotspot over the room) hides nothing under it.
bool seeThrough(const plat::Clip& c) {
  const plat::ClipClass* cls = c.clipClass();
  if (!cls || cls->look.empty()) return false;
  try {
    auto look = plat::parseJson(cls->look);
    return look.is_object() && look.value("shape", "") == "frame";
  } catch (const plat::JsonError&) {
    return false;
  }
}

bool drawn(const plat::Clip& c) {
  if (c.picture.empty() || seeThrough(c)) return false;
  if (c.textField) return !c.textField->text.empty();
  return true;
}

// The last clip drawn over p after `control` in drawing order and not part of it: what hides
// the control there. A control drawn at alpha 0 (a hotspot over the room's art) is hidden only
// by what lies above it.
struct CoverSearch {
  const plat::Clip* control;
  plat::Point p;
  bool passed = false;
  const plat::Clip* cover = nullptr;

  void visit(const plat::Clip& c, const plat::Matrix& parent, std::optional<plat::Rect> mask) {
    if (&c == control) {
      passed = true;
      return;  // the control and what it holds
    }
    if (!c.visible || c.alpha <= 0) return;
    plat::Matrix m = parent * c.localMatrix();
    if (passed && drawn(c) && (!mask || mask->contains(p)) &&
        m.applyBounds(c.picture).contains(p) && c.picture.contains(m.inverted().apply(p)))
      cover = &c;
    if (c.mask) {
      plat::Rect r = m.applyBounds(*c.mask);
      mask = mask ? mask->intersected(r) : r;
    }
    for (auto& child : c.children()) visit(*child, m, mask);
  }
};

const plat::Clip* coverAt(const plat::Clip& root, const plat::Clip* control, plat::Point p) {
  CoverSearch s{control, p};
  s.visit(root, {}, std::nullopt);
  return s.cover;
}

// An item, or a picture of one, where it lies: the stem "object", "obj", "thing" or "ball"
// and its number.
bool itemPicture(const plat::Clip& c) {
  const std::string& n = c.name();
  for (std::string_view stem : {"object", "obj", "thing", "ball"})
    if (n.size() > stem.size() && n.starts_with(stem) &&
        n.find_first_not_of("0123456789", stem.size()) == std::string::npos)
      return true;
  return false;
}

struct Wanted {
  const plat::Clip* clip;
  bool tapped;  // an armed control: a tap must reach it too
};

void collect(const plat::Clip& c, std::vector<Wanted>& out) {
  if (!c.visible || c.alpha <= 0) return;
  bool control = armed(c) && c.mouseEnabled && !c.picture.empty();
  if (control || (itemPicture(c) && drawn(c))) out.push_back({&c, control});
  for (auto& child : c.children()) collect(*child, out);
}

bool deliberatelyCovered(const plat::Clip* hit) {
  for (const plat::Clip* c = hit; c; c = c->parent())
    if (kDeliberateCovers.count(c->name())) return true;
  return false;
}

}  // namespace

plat::Rect bannerArea(plat::Runtime& rt) {
  auto& ads = rt.ads();
  if (!ads.bannerShown()) return {};
  const auto& s = rt.settings();
  double w = ads.bannerWidth() > 0 ? ads.bannerWidth() : 320;
  double h = ads.bannerHeight() > 0 ? ads.bannerHeight() : 50;
  return {(s.designWidth - w) / 2, s.designHeight - h, w, h};
}

std::vector<CoveredControl> coveredControls(plat::Runtime& rt, const plat::Clip* under) {
  std::vector<CoveredControl> out;
  const plat::Clip* root = rt.root();
  if (!root) return out;
  if (!under) under = root;
  const auto& s = rt.settings();
  plat::Rect design{0, 0, static_cast<double>(s.designWidth), static_cast<double>(s.designHeight)};
  plat::Rect banner = bannerArea(rt);
  std::vector<Wanted> controls;
  collect(*under, controls);
  for (auto [c, tapped] : controls) {
    if (!c->shownOnStage()) continue;
    plat::Rect area = visibleArea(*c, design);
    if (area.empty()) continue;  // off the display: another check's business
    bool reached = false;
    const plat::Clip* onTop = nullptr;
    constexpr int kSteps = 9;
    for (int i = 0; i < kSteps && !reached; ++i)
      for (int j = 0; j < kSteps && !reached; ++j) {
        plat::Point p{area.x + area.w * (i + 0.5) / kSteps, area.y + area.h * (j + 0.5) / kSteps};
        if (!banner.empty() && banner.contains(p)) continue;
        if (tapped && !isWithin(rt.input().hitTest(p), c)) continue;
        if (!coverAt(*root, c, p)) reached = true;
      }
    if (reached) continue;
    plat::Point mid = area.centre();
    plat::Clip* hit = rt.input().hitTest(mid);
    if (deliberatelyCovered(hit)) continue;
    if (!tapped) hit = nullptr;
    onTop = coverAt(*root, c, mid);
    std::string by = !banner.empty() && banner.contains(mid) ? "the banner"
                     : hit && !isWithin(hit, c)              ? hit->path()
                     : onTop                                 ? onTop->path()
                                                             : "nothing that can be seen";
    out.push_back({c->path(), by});
  }
  return out;
}

}  // namespace game
