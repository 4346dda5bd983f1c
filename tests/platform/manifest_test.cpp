// Reading and validating manifest files: every bad file is an error naming the file, the clip
// and the field; a good file sets up the clips it describes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "levels/registry.h"
#include "shell/register.h"
#include "tests/platform/runtime_harness.h"
#include "tests/temp_folder.h"

namespace plattest {
namespace {

namespace fs = std::filesystem;
using plat::ManifestError;

class ManifestTest : public RuntimeTest {
 public:
  void SetUp() override {
    RuntimeTest::SetUp();
    fs::create_directory(dir / "manifest");
  }
  fs::path write(const std::string& name, const std::string& text) {
    fs::path p = dir / "manifest" / name;
    std::ofstream(p) << text;
    return p;
  }
  // The message of the ManifestError that loading into a new library throws; empty when
  // nothing is thrown.
  static std::string errorLoading(const fs::path& file) {
    try {
      plat::Library().loadManifest(file);
    } catch (const ManifestError& e) {
      return e.what();
    }
    return "";
  }
  std::string errorLoadingAll() {
    try {
      plat::Library().loadManifests(dir);
    } catch (const ManifestError& e) {
      return e.what();
    }
    return "";
  }

  testfs::TempFolder temp{"manifest_test"};
  fs::path dir = temp.path();
};

struct BadCase {
  std::string classBody;  // the JSON of class "Room"
  std::string field;      // what the message must name as the field
};

TEST_F(ManifestTest, ABadClassIsAnErrorNamingTheFileTheClipAndTheField) {
  // Left without its closing brace, so that a case can append the faulty field after a valid name
  // and class.
  const std::string door = R"("name": "door", "class": "Clip")";
  // The huge numbers test for narrowing: 4294967297 and -4294967295 both become 1 when cut to 32
  // bits, and 4294967298 becomes 2, which would pass as valid states. With three states, "on" is
  // refused as [2, 5] for running past the end, as [3, 1] for running backwards and as 0 because
  // states count from 1.
  const std::vector<BadCase> cases = {
      {R"({"states": 0})", "states"},
      {R"({"states": "4"})", "states"},
      {R"({"states": 2.5})", "states"},
      {R"({"states": 4294967297})", "states"},
      {R"({"states": -4294967295})", "states"},
      {R"({"states": 2, "labels": {"zoom": 3}})", "labels.zoom"},
      {R"({"states": 2, "labels": {"zoom": "1"}})", "labels.zoom"},
      {R"({"states": 2, "labels": {"zoom": 4294967297}})", "labels.zoom"},
      {R"({"labels": [1]})", "labels"},
      {R"({"sates": 2})", "sates"},
      {R"({"plays": 1})", "plays"},
      {R"({"loops": "no"})", "loops"},
      {R"({"hit": null})", "hit"},
      {R"({"size": [10]})", "size"},
      {R"({"size": [10, "20"]})", "size"},
      {R"({"origin": "0,0"})", "origin"},
      {R"({"colour": "336699"})", "colour"},
      {R"({"colour": "#12345G"})", "colour"},
      {R"({"colour": "#-12345"})", "colour"},
      {R"({"colour": "# 12345"})", "colour"},
      {R"({"mask": [0, 0, "w", 10]})", "mask"},
      {R"({"mask": [0, 0, 10]})", "mask"},
      {R"({"text": 5})", "text"},
      {R"({"style": "big"})", "style"},
      {R"({"style": {"align": "middle"}})", "style.align"},
      {R"({"style": {"size": "big"}})", "style.size"},
      {R"({"style": {"colour": "#FFF"}})", "style.colour"},
      {R"({"children": {}})", "children"},
      {R"({"children": [5]})", "children[0]"},
      {R"({"children": [{"class": "Clip"}]})", "children[0].name"},
      {R"({"children": [{"name": "door"}]})", "children[0] 'door'.class"},
      {R"({"children": [{)" + door + R"(, "x": "left"}]})", "children[0] 'door'.x"},
      {R"({"children": [{)" + door + R"(}, {"name": "lamp", "class": "Clip", "alpha": "half"}]})",
       "children[1] 'lamp'.alpha"},
      {R"({"children": [{)" + door + R"(, "visible": "yes"}]})", "children[0] 'door'.visible"},
      {R"({"children": [{)" + door + R"(, "colour": "#FFFFFF"}]})", "children[0] 'door'.colour"},
      {R"({"children": [{)" + door + R"(, "width": "wide"}]})", "children[0] 'door'.width"},
      {R"({"children": [{)" + door + R"(, "text": 7}]})", "children[0] 'door'.text"},
      {R"({"children": [{)" + door + R"(, "style": {"align": "up"}}]})",
       "children[0] 'door'.style.align"},
      {R"({"children": [{)" + door + R"(, "state": "2"}]})", "children[0] 'door'.state"},
      {R"({"states": 3, "labels": {"s1": 1}, "children": [{)" + door + R"(, "on": "s2"}]})",
       "children[0] 'door'.on"},
      {R"({"states": 3, "children": [{)" + door + R"(, "on": [2, 5]}]})", "children[0] 'door'.on"},
      {R"({"states": 3, "children": [{)" + door + R"(, "on": [3, 1]}]})", "children[0] 'door'.on"},
      {R"({"states": 3, "children": [{)" + door + R"(, "on": 0}]})", "children[0] 'door'.on"},
      {R"({"states": 3, "children": [{)" + door + R"(, "on": [1]}]})", "children[0] 'door'.on"},
      {R"({"states": 3, "children": [{)" + door + R"(, "on": true}]})", "children[0] 'door'.on"},
      {R"({"states": 3, "children": [{)" + door + R"(, "on": 4294967298}]})",
       "children[0] 'door'.on"},
  };
  // The counter gives every case its own file name, so a message that names the file can be
  // matched to its case.
  int n = 0;
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.classBody);
    // A valid class stands beside the bad one, so the message has to pick out "Room" and cannot
    // just name the file.
    fs::path file = write("bad" + std::to_string(n++) + ".json",
                          R"({"classes": {"Fine": {}, "Room": )" + tc.classBody + "}}");
    std::string msg = errorLoading(file);
    // A case that loads is reported once, rather than as three failed searches in an empty
    // message, and the remaining cases still run.
    if (msg.empty()) {
      ADD_FAILURE() << "loaded without an error";
      continue;
    }
    EXPECT_TRUE(contains(msg, file.string())) << msg;
    EXPECT_TRUE(contains(msg, "clip 'Room'")) << msg;
    // The quotes are part of the search: a message about 'labels' does not satisfy a case that
    // expects 'labels.zoom', nor the other way round.
    EXPECT_TRUE(contains(msg, "field '" + tc.field + "'")) << msg;
  }
}

struct BadFileCase {
  std::string text;
  std::string says;
};

// Two texts do not parse, the second for want of its last brace. The others are valid JSON of the
// wrong shape: no "classes" object at the top, or a class that is not an object.
TEST_F(ManifestTest, ABadFileIsAnErrorNamingTheFile) {
  const std::vector<BadFileCase> cases = {
      {"", "not valid JSON"},
      {R"({"classes": {"Room": {}})", "not valid JSON"},
      {"[]", "classes"},
      {R"({"clases": {}})", "classes"},
      {R"({"classes": []})", "classes"},
      {R"({"classes": {"Room": 5}})", "clip 'Room'"},
  };
  int n = 0;
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.text);
    fs::path file = write("file" + std::to_string(n++) + ".json", tc.text);
    std::string msg = errorLoading(file);
    EXPECT_TRUE(contains(msg, file.string())) << msg;
    EXPECT_TRUE(contains(msg, tc.says)) << msg;
  }
  // This file is never written, so failing to open it must also be a ManifestError that holds the
  // path.
  EXPECT_TRUE(contains(errorLoading(dir / "manifest" / "missing.json"), "missing.json"));
}

// Both paths must be in the message, so the test holds whichever file is read first. "Hall" is
// defined once and is no part of the clash.
TEST_F(ManifestTest, AClassDefinedInTwoFilesNamesBoth) {
  fs::path a = write("a.json", R"({"classes": {"Room": {}}})");
  fs::path b = write("b.json", R"({"classes": {"Hall": {}, "Room": {"states": 2}}})");
  std::string msg = errorLoadingAll();
  EXPECT_TRUE(contains(msg, a.string())) << msg;
  EXPECT_TRUE(contains(msg, b.string())) << msg;
  EXPECT_TRUE(contains(msg, "clip 'Room'")) << msg;
}

struct ValidateCase {
  const char* what;
  std::string classes;
  std::vector<std::string> named;  // parts the message must hold, besides the file
};

// These classes are well formed when read one by one; the faults show only once all are known.
// Dial has 3 states, so placing it in state 4 must fail. A loop counts even if one of its links is
// placed on a single state, as the desk is on state 2, and the message spells out the path round
// it.
TEST_F(ManifestTest, ValidationChecksWhatOneClassCannotSeeAlone) {
  const std::vector<ValidateCase> cases = {
      {"an unknown placed class",
       R"({"Room": {"children": [{"name": "door", "class": "Nowhere"}]}})",
       {"clip 'Room'", "'door'", "Nowhere"}},
      {"a placed state the class lacks",
       R"({"Room": {"children": [{"name": "door", "class": "Dial", "state": 4}]},
           "Dial": {"states": 3}})",
       {"clip 'Room'", "'door'", "state"}},
      {"a class that places itself",
       R"({"Room": {"children": [{"name": "again", "class": "Room"}]}})",
       {"clip 'Room'", "'again'"}},
      {"two classes that place each other",
       R"({"Room": {"states": 2, "children": [{"name": "desk", "class": "Desk", "on": 2}]},
           "Desk": {"children": [{"name": "back", "class": "Room"}]}})",
       {"clip 'Room'", "'desk'", "Desk > Room > Desk"}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    // Loading takes in the whole folder, so each case starts with an empty one and sees its own
    // classes alone.
    fs::remove_all(dir / "manifest");
    fs::create_directory(dir / "manifest");
    fs::path file = write("room.json", R"({"classes": )" + tc.classes + "}");
    std::string msg = errorLoadingAll();
    if (msg.empty()) {
      ADD_FAILURE() << "loaded without an error";
      continue;
    }
    EXPECT_TRUE(contains(msg, file.string())) << msg;
    for (auto& part : tc.named) EXPECT_TRUE(contains(msg, part)) << msg;
  }
}

TEST_F(ManifestTest, AFolderWithoutManifestsIsAnError) {
  // The missing folder must surface as a ManifestError; an exception of an unrelated type, such as
  // one from the file system library, would fail here.
  EXPECT_THROW(plat::Library().loadManifests(dir / "nowhere"), ManifestError);
}

TEST_F(ManifestTest, TheTestManifestSetsUpWhatItDescribes) {
  loadTestManifest(rt.library());

  plat::ClipPtr glass = rt.library().create("Glass");
  // The offsets are minus half of 100 and of 60: the picture lies centred on the clip's own
  // origin.
  EXPECT_EQ(glass->picture.x, -50);
  EXPECT_EQ(glass->picture.y, -30);
  EXPECT_EQ(glass->picture.w, 100);
  EXPECT_EQ(glass->picture.h, 60);
  EXPECT_FALSE(glass->hitPicture);
  // An assertion, because the next check reads through the optional mask.
  ASSERT_TRUE(glass->mask);
  EXPECT_EQ(glass->mask->h, 20);
  EXPECT_EQ(glass->colour, 0x336699u);

  plat::ClipPtr caption = rt.library().create("Caption");
  ASSERT_TRUE(caption->textField);
  EXPECT_EQ(caption->text(), "Play");
  EXPECT_EQ(caption->textField->style.size, 30);
  EXPECT_EQ(caption->textField->style.colour, 0xFFFFFFu);
  EXPECT_EQ(caption->textField->style.align, "left");

  plat::ClipPtr shelf = rt.library().create("Shelf");
  plat::Clip* label = shelf->child("label_txt");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Books");
  EXPECT_EQ(label->picture.w, 150);
  EXPECT_EQ(label->picture.h, 40);  // the text field's own height
  EXPECT_EQ(label->textField->style.size, 12);
  EXPECT_EQ(label->textField->style.align, "right");
  EXPECT_TRUE(label->textField->style.bold);
  // The pane belongs to state 2, so it must be missing while the shelf is in its first state and
  // be made by the jump.
  EXPECT_EQ(shelf->child("pane"), nullptr);
  shelf->gotoAndStop(2);
  plat::Clip* pane = shelf->child("pane");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->className(), "Glass");
  EXPECT_EQ(pane->x, 7);
  EXPECT_EQ(pane->y, 8);
  EXPECT_EQ(pane->scaleX, 2);
  EXPECT_EQ(pane->scaleY, 0.5);
  EXPECT_EQ(pane->rotation, 30);
  EXPECT_TRUE(rt.errors().empty());
}

// The game's own manifest files, as far as they exist.
TEST_F(ManifestTest, EveryGameManifestLoadsAndEveryClassShowsEachStateCleanly) {
  fs::path assets = PLONVIK_ASSET_DIR;
  // Without the folder there is nothing to check, and the test is skipped instead of failing.
  if (!fs::is_directory(assets / "manifest")) GTEST_SKIP() << "no assets/manifest yet";
  // The classes the game registers before it loads its manifests.
  shell::registerClasses(rt.library());
  levels::registerLevels(rt.library());
  rt.saveFolder = dir;  // a constructor may open the save record
  try {
    rt.library().loadManifests(assets);
  } catch (const ManifestError& e) {
    FAIL() << e.what();
  }
  // The files are parsed a second time as plain JSON, just to learn which class names to create.
  // The library has already checked them above.
  for (auto& entry : fs::directory_iterator(assets / "manifest")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    auto doc = nlohmann::json::parse(in);
    // items() refers to the document without copying it, so doc has to be a variable that outlives
    // the loop.
    for (auto& [name, body] : doc["classes"].items()) {
      SCOPED_TRACE(entry.path().filename().string() + ": " + name);
      plat::ClipPtr c = rt.library().create(name);
      ASSERT_NE(c, nullptr);
      // States count from 1. Going through all of them makes the library build the children placed
      // on each, not just those of the first state.
      for (int s = 1; s <= c->totalStates(); ++s) c->gotoAndStop(s);  // off stage: no scripts
      // The message is evaluated only when the check fails, so back() is never called on an empty
      // list.
      EXPECT_TRUE(rt.errors().empty()) << rt.errors().back();
    }
  }
}

}  // namespace
}  // namespace plattest
