#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "frontend/looks/look.h"

namespace looks {
namespace {

TEST(LookTest, ReadsTheWordsOfTheVocabulary) {
  Look l = parseLook(R"({"shape": "round", "fill": ["#FF0000", "#00FF00"], "lit": [false, true],
                         "open": [0, 0.5, 1], "hinge": "out", "glyph": "cross", "ink": "#102030",
                         "size": 0.4})");
  EXPECT_EQ(l.shape, Shape::Round);
  EXPECT_EQ(*atState(l.fill, 1), 0xFF0000u);
  EXPECT_EQ(*atState(l.fill, 7), 0x00FF00u);  // the last value holds for later states
  EXPECT_EQ(litAt(l, 1), false);
  EXPECT_EQ(litAt(l, 2), true);
  EXPECT_DOUBLE_EQ(*atState(l.open, 2), 0.5);
  EXPECT_EQ(l.hinge, Hinge::Out);
  EXPECT_EQ(*atState(l.glyph, 3), Glyph::Cross);
  EXPECT_EQ(l.ink, 0x102030u);
  EXPECT_DOUBLE_EQ(l.size, 0.4);

  Look d = parseLook(R"({"digits": [1, 10]})");
  EXPECT_EQ(*atState(d.symbol, 1), "1");
  EXPECT_EQ(*atState(d.symbol, 10), "10");
  Look a = parseLook(R"({"letters": "AÉZ"})");
  EXPECT_EQ(*atState(a.symbol, 2), "É");
  EXPECT_EQ(*atState(a.symbol, 3), "Z");
  Look plain = parseLook("{}");
  EXPECT_EQ(atState(plain.fill, 1), nullptr);
  EXPECT_FALSE(litAt(plain, 1));
}

TEST(LookTest, AFaultyLookIsAnErrorNamingItsWord) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"colour": "#FFFFFF"})", "look.colour"},
      {R"({"shape": "star"})", "look.shape"},
      {R"({"fill": "red"})", "look.fill"},
      {R"({"fill": []})", "look.fill"},
      {R"({"lit": [1, 0]})", "look.lit"},
      {R"({"open": 2})", "look.open"},
      {R"({"hinge": "middle"})", "look.hinge"},
      {R"({"glyph": "arrow"})", "look.glyph"},
      {R"({"digits": [1]})", "look.digits"},
      {R"({"digits": [0, 10], "symbol": "x"})", "look.symbol"},
      {R"({"letters": ""})", "look.letters"},
      {R"({"size": 0})", "look.size"},
      {"[1]", "look must be an object"},
  };
  for (auto [text, named] : cases) {
    try {
      parseLook(text);
      ADD_FAILURE() << text << ": no error";
    } catch (const LookError& e) {
      EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
    }
  }
}

// The manifests of the shell, the templates and levels one to six: every look reads, and every
// class with more than one state has one, so that a player sees what state it is in.
TEST(LookTest, EveryClassWhoseStateShowsHasALookThatReads) {
  namespace fs = std::filesystem;
  // States a look would not add to: the scenes' views, and clips whose states are told apart
  // by the children placed on them.
  const std::set<std::string> drawnByTheirChildren = {
      "Mainclass",
      "sh_Flag",         // each state holds its language's mark
      "sh_RateCaption",  // each state holds its language's caption
  };
  int looked = 0;
  for (auto& entry : fs::directory_iterator(fs::path(PLONVIK_ASSET_DIR) / "manifest")) {
    std::string file = entry.path().filename().string();
    bool covered = file == "shell.json" || file.starts_with("template_") ||
                   (file.starts_with("level") && file[5] >= '1' && file[5] <= '6');
    std::ifstream in(entry.path());
    auto doc = nlohmann::json::parse(in);
    for (auto& [name, cls] : doc["classes"].items()) {
      SCOPED_TRACE(file + ": " + name);
      if (cls.contains("look")) {
        EXPECT_NO_THROW(parseLook(cls["look"].dump()));
        ++looked;
        continue;
      }
      bool scene = name.starts_with("level") && name.size() == 6;
      if (covered && cls.value("states", 1) > 1 && !scene && !drawnByTheirChildren.count(name))
        ADD_FAILURE() << "has states and no look";
    }
  }
  EXPECT_GT(looked, 0);
}

}  // namespace
}  // namespace looks
