// Nesting in the JSON the game reads is bounded: a document nested deeper than the bound is
// refused by line, and every reader of JSON (manifests, settings, the save record, looks) refuses
// it by file and line instead of running out of stack.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "frontend/looks/look.h"
#include "platform/json_document.h"
#include "platform/library.h"
#include "platform/save_record.h"
#include "platform/settings.h"
#include "tests/temp_folder.h"

namespace plattest {
namespace {

namespace fs = std::filesystem;

std::string nested(int levels, const std::string& inside = "1") {
  return std::string(levels, '[') + inside + std::string(levels, ']');
}

std::string refusal(const std::string& text) {
  try {
    plat::parseJson(text);
  } catch (const plat::JsonError& e) {
    return e.what();
  }
  return "";
}

TEST(JsonNesting, TheBoundIsReadAndOneLevelMoreIsRefusedAtItsLine) {
  const int bound = plat::kJsonMaxDepth;
  EXPECT_EQ(refusal(nested(bound)), "");
  EXPECT_EQ(refusal(std::string(bound - 1, '[') + "{\"a\": 1}" + std::string(bound - 1, ']')), "");
  // Brackets inside a text are no nesting.
  EXPECT_EQ(refusal(nested(bound, "\"" + std::string(1000, '[') + "\"")), "");
  struct Case {
    std::string text;
    const char* says;
  };
  const Case cases[] = {
      {nested(bound + 1), "nested deeper than 64 levels at line 1"},
      {"{\"a\":\n\n" + nested(bound) + "}", "nested deeper than 64 levels at line 3"},
      {"[\n" + nested(bound) + "\n]", "nested deeper than 64 levels at line 2"},
      // Deep enough to exhaust the stack of a reader walking it.
      {"\n" + nested(100'000), "nested deeper than 64 levels at line 2"},
      {"[1, 2", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    EXPECT_NE(refusal(c.text).find(c.says), std::string::npos) << refusal(c.text);
  }
}

class JsonReadersTest : public ::testing::Test {
 protected:
  fs::path write(const std::string& name, const std::string& text) {
    fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  testfs::TempFolder temp{"json_nesting_test"};
  fs::path dir = temp.path();
};

// What each reader says of a file whose second line opens a nesting 100,000 deep (200 KB).
TEST_F(JsonReadersTest, EveryReaderRefusesDeepNestingNamingTheFileAndTheLine) {
  const std::string deep = nested(100'000);
  struct Reader {
    const char* what;
    const char* fileName;
    std::string text;
    std::function<std::string(const fs::path&)> refusal;
  };
  const Reader readers[] = {
      {"a manifest's look", "rooms.json",
       "{\"classes\": {\"Room\": {\"look\":\n{\"fill\": " + deep + "}}}}",
       [](const fs::path& f) {
         try {
           plat::Library().loadManifest(f);
         } catch (const plat::ManifestError& e) {
           return std::string(e.what());
         }
         return std::string();
       }},
      {"the settings", "settings.json", "{\"ads\":\n" + deep + "}",
       [](const fs::path& f) {
         try {
           plat::Settings::load(f);
         } catch (const std::runtime_error& e) {
           return std::string(e.what());
         }
         return std::string();
       }},
      {"the save record", "Plonvik.json",
       "{\"format\": 1, \"values\":\n{\"selectCnt\": {\"t\": \"number\", \"v\": " + deep + "}}}",
       [](const fs::path& f) {
         testing::internal::CaptureStderr();
         plat::SaveRecord record("Plonvik", f.parent_path());
         record.open();
         std::string said = testing::internal::GetCapturedStderr();
         EXPECT_FALSE(record.has("selectCnt"));
         return said;
       }},
  };
  for (const Reader& r : readers) {
    SCOPED_TRACE(r.what);
    fs::path file = write(r.fileName, r.text);
    std::string said = r.refusal(file);
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_NE(said.find("nested deeper than 64 levels at line 2"), std::string::npos) << said;
  }
  // A look comes with its class, which the message around it names.
  try {
    looks::parseLook("{\"fill\":\n" + deep + "}");
    ADD_FAILURE() << "a deep look was read";
  } catch (const looks::LookError& e) {
    EXPECT_NE(std::string(e.what()).find("nested deeper than 64 levels at line 2"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace plattest
