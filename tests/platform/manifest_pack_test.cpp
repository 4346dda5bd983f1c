// The manifests converted at build time: the game's own pack gives every class exactly as the
// JSON does, and a pack that does not belong to the files in the folder, or is damaged, or holds
// what the JSON reader refuses, is passed over for the JSON.
#include "platform/manifest_pack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "levels/registry.h"
#include "platform/library.h"
#include "shell/register.h"
#include "tests/temp_folder.h"

namespace plattest {
namespace {

namespace fs = std::filesystem;

plat::Library gameLibrary() {
  plat::Library lib;
  shell::registerClasses(lib);
  levels::registerLevels(lib);
  return lib;
}

class ManifestPackTest : public ::testing::Test {
 public:
  void SetUp() override {
    fs::create_directory(dir / "manifest");
    write("a.json", R"({"classes": {
      "Door": {"states": 3, "labels": {"shut": 1, "open": 3}, "size": [40, 80], "colour": "#123456",
               "mask": [0, 0, 40, 60], "plays": true, "loops": false, "hit": false,
               "look": {"kind": "door"},
               "children": [
                 {"name": "knob", "class": "Clip", "x": 3.25, "y": -7, "scaleX": 0.5,
                  "rotation": 30, "alpha": 0.4, "visible": false, "on": ["shut", 2],
                  "width": 9, "height": 11, "state": 1},
                 {"name": "sign", "class": "TextField", "text": "Exit",
                  "style": {"size": 14, "colour": "#FF0000", "align": "left", "bold": true}}
               ]}}})");
    write("b.json", R"({"classes": {"Room": {"children": [{"name": "door", "class": "Door"}]},
                                    "Caption": {"text": "Hi", "origin": [2, 3]}}})");
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir / "manifest" / name) << text;
  }
  std::uint64_t fingerprint() const {
    return plat::manifestFingerprint(plat::manifestFiles(dir)).value();
  }
  // A pack of the folder's manifests as they stand, read through JSON.
  std::string packOfFolder() {
    plat::Library lib;
    lib.loadManifests(dir);
    return plat::writeManifestPack(fingerprint(), lib.manifestClasses());
  }
  fs::path savePack(const std::string& bytes) {
    fs::path p = dir / "manifest.pack";
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  testfs::TempFolder temp{"manifest_pack_test"};
  fs::path dir = temp.path();
};

// Written again, a library's classes come out byte for byte the same when every field was
// carried over.
std::string repacked(const plat::Library& lib, std::uint64_t fp) {
  return plat::writeManifestPack(fp, lib.manifestClasses());
}

TEST_F(ManifestPackTest, APackGivesEveryClassAsTheJsonDoes) {
  std::string pack = packOfFolder();
  plat::Library fromPack;
  fromPack.loadManifests(dir, savePack(pack));
  EXPECT_EQ(repacked(fromPack, fingerprint()), pack);
  const plat::ClipClass* door = fromPack.clipClass("Door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->file, (dir / "manifest" / "a.json").string());
  EXPECT_EQ(door->children.at(0).from, 1);
  EXPECT_EQ(door->children.at(0).to, 2);
  EXPECT_EQ(door->children.at(0).x, 3.25);
  EXPECT_EQ(door->children.at(1).style->align, "left");
  EXPECT_EQ(door->look, R"({"kind":"door"})");
}

TEST_F(ManifestPackTest, TheGamesOwnManifestsComeBackWhole) {
  fs::path assets = PLONVIK_ASSET_DIR;
  plat::Library fromJson = gameLibrary();
  fromJson.loadManifests(assets, fs::path());
  auto fp = plat::manifestFingerprint(plat::manifestFiles(assets)).value();
  std::string pack = repacked(fromJson, fp);
  plat::Library fromPack = gameLibrary();
  fromPack.loadManifests(assets, savePack(pack));
  EXPECT_EQ(repacked(fromPack, fp), pack);
  EXPECT_EQ(fromPack.manifestClasses().size(), fromJson.manifestClasses().size());
}

// The pack is taken only for the files it was made from: one it holds a changed class for
// shows whether it was read.
TEST_F(ManifestPackTest, APackOfOtherFilesOrADamagedOneIsPassedOver) {
  std::string pack = packOfFolder();
  plat::Library marked;
  marked.loadManifests(dir);
  plat::ClipClass changed = *marked.clipClass("Caption");
  changed.text = "from the pack";
  marked.addClass(changed);
  std::string markedPack = repacked(marked, fingerprint());
  auto captionAfterLoading = [&](const std::string& bytes) {
    plat::Library lib;
    lib.loadManifests(dir, savePack(bytes));
    return lib.clipClass("Caption")->text;
  };
  EXPECT_EQ(captionAfterLoading(markedPack), "from the pack");
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string wrongPrint = markedPack;
  wrongPrint[30] ^= 1;  // inside the fingerprint
  for (const Case& c : {Case{"cut short", markedPack.substr(0, markedPack.size() / 2)},
                        Case{"one byte short", markedPack.substr(0, markedPack.size() - 1)},
                        Case{"trailing bytes", markedPack + "x"}, Case{"empty", ""},
                        Case{"other fingerprint", wrongPrint}})
    EXPECT_EQ(captionAfterLoading(c.bytes), "Hi") << c.what;
  // A file edited after the pack was made.
  write("b.json", R"({"classes": {"Room": {"children": [{"name": "door", "class": "Door"}]},
                                  "Caption": {"text": "Hello", "origin": [2, 3]}}})");
  EXPECT_EQ(captionAfterLoading(markedPack), "Hello");
}

TEST_F(ManifestPackTest, AFaultyFileIsReportedAsWithoutAPack) {
  std::string pack = packOfFolder();
  write("b.json", R"({"classes": {"Room": {"children": [{"name": "door", "class": "Nope"}]}}})");
  plat::Library lib;
  try {
    lib.loadManifests(dir, savePack(pack));
    ADD_FAILURE() << "no error";
  } catch (const plat::ManifestError& e) {
    EXPECT_NE(std::string(e.what()).find("unknown class 'Nope'"), std::string::npos) << e.what();
  }
}

// Every bit of the pack counts: a pack with any one of them flipped is damaged, said so, and not
// used.
TEST_F(ManifestPackTest, EveryOneBitChangeOfAPackIsRefused) {
  const std::string pack = packOfFolder();
  const auto files = plat::manifestFiles(dir);
  ASSERT_TRUE(plat::readManifestPack(pack, fingerprint(), files).classes);
  int taken = 0, unsaid = 0;
  for (std::size_t bit = 0; bit < pack.size() * 8; ++bit) {
    std::string flipped = pack;
    flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
    plat::PackReading r = plat::readManifestPack(flipped, fingerprint(), files);
    taken += r.classes.has_value();
    unsaid += r.fault.empty();
  }
  EXPECT_EQ(taken, 0) << "of " << pack.size() * 8 << " one-bit changes";
  EXPECT_EQ(unsaid, 0) << "of " << pack.size() * 8 << " one-bit changes";
}

// A pack of the folder's classes with one value changed after they were read, sealed as the
// build seals a pack, so that only the check of the values can refuse it.
struct ValueCase {
  const char* what;
  const char* json;  // the same value in a manifest, refused by the JSON reader; null: none
  std::function<void(plat::ClipClass& door)> change;
};

TEST_F(ManifestPackTest, AValueTheJsonReaderRefusesIsRefusedFromThePack) {
  const double inf = std::numeric_limits<double>::infinity();
  const ValueCase cases[] = {
      {"no states", R"({"states": 0})", [](auto& c) { c.states = 0; }},
      {"a label past the states", R"({"states": 3, "labels": {"open": 4}})",
       [](auto& c) { c.labels["open"] = 4; }},
      {"a size too large for a number", R"({"size": [1e400, 80]})",
       [&](auto& c) { c.width = inf; }},
      {"an origin that is no number", nullptr, [](auto& c) { c.originY = std::nan(""); }},
      {"a colour past #FFFFFF", R"({"colour": "#1000000"})", [](auto& c) { c.colour = 0x1000000; }},
      {"a mask too large for a number", R"({"mask": [0, 0, -1e999, 1]})",
       [&](auto& c) { c.mask->w = -inf; }},
      {"an alignment of no name", R"({"style": {"align": "middle"}})",
       [](auto& c) { c.style.align = "middle"; }},
      {"a text that is not UTF-8", "{\"text\": \"\xc3\x28\"}",
       [](auto& c) { c.text = "\xc3\x28"; }},
      {"a label that is not UTF-8", "{\"labels\": {\"\xff\": 1}}",
       [](auto& c) { c.labels["\xff"] = 1; }},
      {"a look that is no object", R"({"look": [1]})", [](auto& c) { c.look = "[1]"; }},
      {"a look that is not JSON", nullptr, [](auto& c) { c.look = "{\"kind\""; }},
      {"a look nested too deep", nullptr,
       [](auto& c) { c.look = "{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}"; }},
      {"a child without a name", R"({"children": [{"class": "Clip"}]})",
       [](auto& c) { c.children.at(0).name.clear(); }},
      {"a child without a class", R"({"children": [{"name": "knob"}]})",
       [](auto& c) { c.children.at(0).className.clear(); }},
      {"a child on states the clip lacks", R"({"states": 3, "children": [
         {"name": "knob", "class": "Clip", "on": [2, 4]}]})",
       [](auto& c) { c.children.at(0).to = 4; }},
      {"a child's span the wrong way round", R"({"states": 3, "children": [
         {"name": "knob", "class": "Clip", "from": 3, "to": 2}]})",
       [](auto& c) { c.children.at(0).from = 3, c.children.at(0).to = 2; }},
      {"a child's scale too large for a number", R"({"children": [
         {"name": "knob", "class": "Clip", "scaleX": 2e308}]})",
       [&](auto& c) { c.children.at(0).scaleX = inf; }},
      {"a child's style colour past #FFFFFF", nullptr,
       [](auto& c) { c.children.at(1).style->colour = 0xFFFFFFFF; }},
      {"a child's text that is not UTF-8",
       "{\"children\": [{\"name\": \"k\", \"class\": \"Clip\", "
       "\"text\": \"\xed\xa0\x80\"}]}",
       [](auto& c) { c.children.at(1).text = "\xed\xa0\x80"; }},
      {"a child of a class nobody defines", R"({"children": [{"name": "k", "class": "Nope"}]})",
       [](auto& c) { c.children.at(0).className = "Nope"; }},
      {"a file the folder does not hold", nullptr,
       [this](auto& c) { c.file = (dir / "manifest" / "elsewhere.json").string(); }},
  };
  plat::Library read;
  read.loadManifests(dir);
  for (const ValueCase& tc : cases) {
    SCOPED_TRACE(tc.what);
    if (tc.json) {
      plat::Library jsonReader;
      fs::path file = dir / "refused.json";
      std::ofstream(file, std::ios::binary) << R"({"classes": {"Door": )" << tc.json << "}}";
      EXPECT_THROW(
          {
            jsonReader.loadManifest(file);
            jsonReader.validate();
          },
          plat::ManifestError);
    }
    plat::ClipClass door = *read.clipClass("Door");
    tc.change(door);
    std::vector<const plat::ClipClass*> classes = read.manifestClasses();
    for (auto& c : classes)
      if (c->name == "Door") c = &door;
    plat::Library lib;
    std::string fault =
        lib.loadManifests(dir, savePack(plat::writeManifestPack(fingerprint(), classes)));
    EXPECT_NE(fault.find("Door"), std::string::npos) << fault;
    EXPECT_EQ(lib.clipClass("Door")->states, 3) << "not read from the JSON";
    EXPECT_EQ(lib.clipClass("Door")->children.at(0).className, "Clip") << "not read from the JSON";
  }
  // A class twice, which two manifest files cannot give either.
  std::vector<const plat::ClipClass*> twice = read.manifestClasses();
  twice.push_back(read.clipClass("Door"));
  EXPECT_NE(plat::readManifestPack(plat::writeManifestPack(fingerprint(), twice), fingerprint(),
                                   plat::manifestFiles(dir))
                .fault.find("clip 'Door' twice"),
            std::string::npos);
}

}  // namespace
}  // namespace plattest
