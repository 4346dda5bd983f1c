// The end page's buttons say what they do without words of any one language: the rating button
// shows a star, and each entry of the more-games list the number of the link it opens beside
// a play sign.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "frontend/looks/look.h"
#include "platform/library.h"
#include "tests/looks/contrast.h"

namespace {

struct ShellLooks {
  ShellLooks() {
    library.loadManifest(std::filesystem::path(PLONVIK_ASSET_DIR) / "manifest" / "shell.json");
  }
  const plat::ClipClass& placedIn(const std::string& holder, const std::string& name) const {
    for (const plat::Placement& p : library.clipClass(holder)->children)
      if (p.name == name) return *library.clipClass(p.className);
    throw std::runtime_error(holder + " places no " + name);
  }
  plat::Library library;
};

TEST(EndPageLooks, TheRatingButtonShowsAStar) {
  ShellLooks shell;
  const plat::ClipClass& rate = shell.placedIn("Mainclass", "rate_btn");
  looks::Look look = looks::parseLook(rate.look);
  ASSERT_NE(looks::atState(look.glyph, 1), nullptr);
  EXPECT_EQ(*looks::atState(look.glyph, 1), looks::Glyph::Star);
}

TEST(EndPageLooks, EachGamesEntryShowsTheNumberOfItsLink) {
  ShellLooks shell;
  const plat::ClipClass* list = shell.library.clipClass("sh_GamesList");
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->children.empty());
  for (const plat::Placement& entry : list->children) {
    SCOPED_TRACE(entry.name);
    ASSERT_TRUE(entry.name.starts_with("link"));
    looks::Look look = looks::parseLook(shell.library.clipClass(entry.className)->look);
    const std::string* symbol = looks::atState(look.symbol, 1);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ("link" + *symbol, entry.name);
    ASSERT_NE(looks::atState(look.glyph, 1), nullptr);
    EXPECT_EQ(*looks::atState(look.glyph, 1), looks::Glyph::Play);
  }
}

// Every text on the end page's buttons reads on the button's colour.
TEST(EndPageLooks, TheButtonsTextsReadOnThem) {
  ShellLooks shell;
  int texts = 0;
  for (const char* button :
       {"Again_btn", "level_btn", "rate_btn", "Rate_mc", "try_btn", "more_btn"}) {
    const plat::ClipClass& cls = shell.placedIn("Mainclass", button);
    ASSERT_TRUE(cls.colour) << button;
    std::function<void(const plat::ClipClass&)> walk = [&](const plat::ClipClass& holder) {
      for (const plat::Placement& p : holder.children) {
        const plat::ClipClass* child = shell.library.clipClass(p.className);
        std::optional<std::uint32_t> ink;
        if (p.style) ink = p.style->colour;
        if (!ink && child && child->isText) ink = child->style.colour;
        if (ink) {
          ++texts;
          EXPECT_GE(looks::contrast(*ink, *cls.colour), 4.5)
              << button << ": " << (p.text ? *p.text : p.name);
        }
        if (child && !child->colour) walk(*child);
      }
    };
    walk(cls);
  }
  EXPECT_GT(texts, 30);
}

}  // namespace
