// The manifests converted at build time: the game's own pack gives every class exactly as the
// JSON does, and a pack that does not belong to the files in the folder, or is damaged, is
// passed over for the JSON.
#include "platform/manifest_pack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
}  // namespace plattest
