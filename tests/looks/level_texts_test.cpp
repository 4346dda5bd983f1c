// Every text a manifest places reads against what lies under it, in every state of its
// parent that shows it: the picture of the last clip placed before it there whose picture holds
// the text's box, else its parent's own picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "frontend/looks/look.h"
#include "platform/library.h"
#include "tests/looks/contrast.h"

namespace {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  bool holds(const Box& o) const {
    return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
  }
};

// The window draws an open thing's inside at this share of its colour.
constexpr double kInsideShade = 0.3;

std::uint32_t shaded(std::uint32_t rgb, double share) {
  auto part = [&](int shift) {
    return static_cast<std::uint32_t>(((rgb >> shift) & 255) * share + 0.5) << shift;
  };
  return part(16) | part(8) | part(0);
}

class ManifestTexts {
 public:
  ManifestTexts() { library_.loadManifests(PLONVIK_ASSET_DIR); }
  const plat::Library& library() const { return library_; }

  // The colour a class's picture shows in a state; none where it draws no picture of its own.
  std::optional<std::uint32_t> fillOf(const plat::ClipClass& c, int state) const {
    if (c.isText || c.width <= 0 || c.height <= 0) return std::nullopt;
    if (!c.look.empty()) {
      looks::Look look = looks::parseLook(c.look);
      if (look.shape == looks::Shape::None || look.shape == looks::Shape::Frame)
        return std::nullopt;
      std::optional<std::uint32_t> fill = c.colour;
      if (const std::uint32_t* f = looks::atState(look.fill, state)) fill = *f;
      // An open door, lid or drawer shows its dark inside, where what it holds is placed.
      if (const double* open = looks::atState(look.open, state); fill && open && *open > 0)
        return shaded(*fill, kInsideShade);
      return fill;
    }
    return c.colour;
  }
  Box boxOf(const plat::Placement& p, const plat::ClipClass& c) const {
    return {p.x + c.originX * p.scaleX, p.y + c.originY * p.scaleY,
            p.width.value_or(c.width) * p.scaleX, p.height.value_or(c.height) * p.scaleY};
  }
  // What lies under the parent's k-th child in the parent's state.
  std::optional<std::uint32_t> under(const plat::ClipClass& parent, std::size_t k,
                                     int state) const {
    Box text = boxOf(parent.children[k], *library_.clipClass(parent.children[k].className));
    for (std::size_t i = k; i-- > 0;) {
      const plat::Placement& q = parent.children[i];
      const plat::ClipClass* c = library_.clipClass(q.className);
      if (!c || !q.visible || state < q.from || state > q.to) continue;
      std::optional<std::uint32_t> fill = fillOf(*c, q.state.value_or(1));
      if (fill && boxOf(q, *c).holds(text)) return fill;
    }
    return fillOf(parent, state);
  }

 private:
  plat::Library library_;
};

class ManifestFileTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(ManifestFileTexts, EveryTextReadsOnWhatLiesUnderIt) {
  static const ManifestTexts m;
  const std::string file = std::string(GetParam()) + ".json";
  int texts = 0;
  for (const plat::ClipClass* parent : m.library().manifestClasses()) {
    if (std::filesystem::path(parent->file).filename().string() != file) continue;
    for (std::size_t k = 0; k < parent->children.size(); ++k) {
      const plat::Placement& p = parent->children[k];
      const plat::ClipClass* cls = m.library().clipClass(p.className);
      if (!cls || !cls->isText) continue;
      ++texts;
      std::uint32_t ink = p.style ? p.style->colour : cls->style.colour;
      for (int state = p.from; state <= p.to; ++state) {
        std::optional<std::uint32_t> ground = m.under(*parent, k, state);
        ASSERT_TRUE(ground) << parent->name << "." << p.name << ": nothing lies under it";
        EXPECT_GE(looks::contrast(ink, *ground), 4.5)
            << parent->name << "." << p.name << " in state " << state << ": " << std::hex << ink
            << " on " << *ground;
      }
    }
  }
  EXPECT_GT(texts, 0);
}

INSTANTIATE_TEST_SUITE_P(Manifests, ManifestFileTexts,
                         ::testing::Values("level1", "level2", "level3", "level4", "level5",
                                           "level6", "level7", "level8"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
