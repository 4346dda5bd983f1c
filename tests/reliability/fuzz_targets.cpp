#include "tests/reliability/fuzz_targets.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/game/game_setup.h"
#include "app/game/runner.h"
#include "levels/registry.h"
#include "platform/manifest_pack.h"
#include "platform/runtime.h"
#include "platform/save_record.h"
#include "shell/lang/language_table.h"
#include "shell/mainclass.h"
#include "shell/register.h"
#include "tests/temp_folder.h"

namespace fuzz {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

[[noreturn]] void broken(const std::string& what) {
  std::fprintf(stderr, "fuzz: broken rule: %s\n", what.c_str());
  std::abort();
}

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

std::vector<fs::path> filesBelow(const fs::path& dir, const std::string& extension) {
  std::vector<fs::path> files;
  for (auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == extension) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// ---- The running game that scripts play on ----

// Scripts play on one game that runs on from input to input, as a player's taps would; it
// starts afresh after an exit and every so many inputs, so that no input waits on a long past.
constexpr int kInputsPerGame = 250;
std::unique_ptr<plat::Runtime> g_game;
int g_inputsOnGame = 0;
int g_accepted = 0;

plat::Runtime& runningGame() {
  if (!g_game || g_game->lifecycle().exitRequested || g_inputsOnGame >= kInputsPerGame) {
    g_game.reset();
    fs::remove_all(fs::path(scratchFolder()) / "saves");
    g_game = game::startGame(
        {PLONVIK_ASSET_DIR, fs::path(scratchFolder()) / "saves", /*headless=*/true});
    g_inputsOnGame = 0;
  }
  ++g_inputsOnGame;
  return *g_game;
}

}  // namespace

// The folder lives as long as the process and goes with it.
const std::string& scratchFolder() {
  static const testfs::TempFolder scratch(
      "fuzz", fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path());
  static const std::string folder = scratch.path().string();
  return folder;
}

int accepted() {
  return g_accepted;
}

void release() {
  g_game.reset();
}

// ---- Play scripts ----

constexpr long long kSeedWaitMs = 6000;  // the loading page's wait, 5000 ms, still fits

void playScript(std::string_view input) {
  plat::Runtime& rt = runningGame();
  game::Runner runner(rt, [] { return game::currentLevel(); });
  std::ostringstream out;
  runner.setOutput(out, out);
  // Short bounds keep one input to seconds of game time; the seeds' longer waits are cut to them.
  game::ScriptLimits limits;
  limits.maxWaitMs = kSeedWaitMs;
  limits.maxFrames = 200;
  runner.setLimits(limits);
  std::istringstream in{std::string(input)};
  int code = runner.run(in, "fuzz.play");
  if (code != 2) ++g_accepted;
  if (code < 0 || code > 2) broken("the runner answered " + std::to_string(code));
  // The runner counts what the game threw: its report may echo the input's own words.
  if (runner.exceptions() > 0) {
    const std::string report = out.str();
    const std::size_t at = report.find(": the game threw an exception: ");
    broken("the game threw: " + report.substr(at == std::string::npos ? 0 : at, 300));
  }
}

// Each file cut into pieces of linesPerPiece lines, each line first passed through edit.
void addPieces(std::vector<std::string>& seeds, const std::vector<fs::path>& files,
               int linesPerPiece, const std::function<void(std::string&)>& edit) {
  for (const fs::path& file : files) {
    std::istringstream in(readBytes(file));
    std::string line, piece;
    int lines = 0;
    while (std::getline(in, line)) {
      edit(line);
      piece += line + "\n";
      if (++lines == linesPerPiece) {
        seeds.push_back(piece);
        piece.clear();
        lines = 0;
      }
    }
    if (!piece.empty()) seeds.push_back(piece);
  }
}

std::vector<std::string> scriptSeeds() {
  // Every play script of the tests, cut into pieces of a few dozen lines; the first piece of each
  // starts the game the way the script does.
  std::vector<std::string> seeds;
  addPieces(seeds, filesBelow(PLONVIK_TEST_DIR, ".play"), 20, [](std::string& line) {
    if (line.starts_with("wait ") && line.size() > 5 && std::atoll(line.c_str() + 5) > kSeedWaitMs)
      line = "wait " + std::to_string(kSeedWaitMs);
  });
  return seeds;
}

std::vector<std::string> scriptWords() {
  return {"tap ",
          "press ",
          "release ",
          "hover ",
          "unhover ",
          "tapto ",
          "drag ",
          " to ",
          "wait ",
          "frames ",
          "key back",
          "deactivate",
          "activate",
          "ads ready",
          "expect ",
          "page ",
          "state ",
          "label ",
          "visible ",
          "alpha ",
          "text ",
          "field ",
          "save ",
          "url ",
          "ads ",
          "exited",
          "dump",
          "level.",
          "shell.",
          "\"",
          "\\\"",
          "#",
          "\n",
          "\r\n",
          "\xEF\xBB\xBF",
          "0",
          "1",
          "3000",
          "-1",
          "86400000",
          "9223372036854775807",
          "18446744073709551616",
          "1e308",
          "nan",
          "absent",
          "true",
          "false",
          "..",
          "play_btn",
          "levl1",
          "bar.pos1.objectId"};
}

// ---- Save record ----

bool sameStored(const plat::Value& a, const plat::Value& b) {
  auto* x = std::get_if<double>(&a);
  auto* y = std::get_if<double>(&b);
  if (x && y) return (std::isnan(*x) && std::isnan(*y)) || *x == *y;
  return a == b;
}

void openSaveRecord(std::string_view input) {
  const fs::path folder = fs::path(scratchFolder()) / "record";
  fs::remove_all(folder);
  fs::create_directories(folder);
  plat::SaveRecord record("Plonvik", folder);
  writeBytes(record.file(), input);
  record.open();
  if (!fs::exists(fs::symlink_status(record.file()))) {
    fs::path aside = record.file();
    aside += ".damaged-1";
    if (readBytes(aside) != input) broken("the copy kept aside differs from the file");
    if (record.has("selectCnt")) broken("a record kept aside still gave values");
    return;
  }
  // The file opened as a record: whatever it held comes back after a flush and a reopen.
  ++g_accepted;
  std::set<std::string> keys;
  json doc = json::parse(input, nullptr, false);
  if (doc.is_object() && doc.contains("values") && doc["values"].is_object())
    for (auto& [key, entry] : doc["values"].items()) keys.insert(key);
  for (const std::string& key : keys)
    if (!record.has(key)) broken("key '" + key + "' of an opened record is missing");
  record.set("fuzz", 1.0);
  if (!record.flush()) broken("a flush into a fresh folder failed");
  plat::SaveRecord again("Plonvik", folder);
  again.open();
  if (!fs::exists(record.file())) broken("a record this game wrote was kept aside");
  keys.insert("fuzz");
  for (const std::string& key : keys) {
    const plat::Value* a = record.get(key);
    const plat::Value* b = again.get(key);
    if (!a || !b || !sameStored(*a, *b)) broken("key '" + key + "' changed across a flush");
  }
}

std::vector<std::string> recordSeeds() {
  const fs::path folder = fs::path(scratchFolder()) / "record-seeds";
  fs::remove_all(folder);
  plat::SaveRecord r("Plonvik", folder);
  std::vector<std::string> seeds;
  r.set("selectCnt", 3.0);
  r.set("strloc", 7.0);
  r.set("loc1", std::string("日本語"));
  r.set("loc2", 7.0);
  r.flush();
  seeds.push_back(readBytes(r.file()));
  for (int level = 1; level <= 8; ++level) {
    r.set("score" + std::to_string(level), 1234.0 * level);
    r.set("time" + std::to_string(level), 60.0 + level);
  }
  r.set("on", true);
  r.set("nan", std::nan(""));
  r.set("inf", HUGE_VAL);
  r.set("quote", std::string("say \"hi\"\\\n"));
  r.flush();
  seeds.push_back(readBytes(r.file()));
  seeds.push_back(R"({"format":1,"values":{}})");
  return seeds;
}

std::vector<std::string> jsonWords() {
  return {"{",
          "}",
          "[",
          "]",
          ",",
          ":",
          "\"",
          "null",
          "true",
          "false",
          "0",
          "-0",
          "1e308",
          "-1e309",
          "1.5",
          "\"\\u0000\"",
          "\"\\ud800\"",
          "\"t\"",
          "\"v\"",
          "\"number\"",
          "\"text\"",
          "\"bool\"",
          "\"nan\"",
          "\"format\"",
          "\"values\"",
          "\"classes\"",
          "\"states\"",
          "\"labels\"",
          "\"children\"",
          "\"on\"",
          "\"size\"",
          "\"name\"",
          "\"class\"",
          "\"state\"",
          "\"mask\"",
          "\"plays\"",
          "2147483647",
          "-2147483648",
          "4294967296",
          "9223372036854775807",
          "\xff",
          "\xc3\x28"};
}

// ---- Language tables ----

std::vector<std::string> g_keys;

const std::vector<std::string>& lookedUpKeys() {
  if (g_keys.empty()) {
    std::istringstream in(readBytes(fs::path(PLONVIK_ASSET_DIR) / "lang" / "Mainclass_EN.txt"));
    std::string line;
    while (std::getline(in, line)) {
      auto eq = line.find('=');
      if (eq != std::string::npos) g_keys.push_back(line.substr(0, eq + 1));
    }
    g_keys.push_back("IDS_TR_NOT_THERE=");
  }
  return g_keys;
}

void readLanguageTable(std::string_view input) {
  for (const std::string& key : lookedUpKeys()) {
    auto text = shell::getLanguage(input, key);
    if (!text) continue;
    ++g_accepted;
    if (text->find('\n') != std::string::npos || text->find('|') != std::string::npos)
      broken("the text of " + key + " runs past its line");
    if (input.find(key + *text) == std::string_view::npos)
      broken("the text of " + key + " is not in the table");
  }
  // Through the file, as the game loads it, and (for one input in eight, as it costs most) onto
  // the title page's labels.
  static int inputs = 0;
  if (++inputs % 8 != 0) return;
  const fs::path file = fs::path(scratchFolder()) / "Mainclass_XX.txt";
  writeBytes(file, input);
  std::string why;
  auto bytes = shell::loadLanguageTable(file, &why);
  if (!bytes || *bytes != input) broken("the table file did not read back whole: " + why);
  runningGame();
  shell::Mainclass& doc = shell::mainclass();
  std::string kept = doc.byteAarray[static_cast<std::size_t>(doc.strloc)];
  doc.byteAarray[static_cast<std::size_t>(doc.strloc)] = *bytes;
  doc.getLanguage();
  doc.byteAarray[static_cast<std::size_t>(doc.strloc)] = kept;
}

std::vector<std::string> tableSeeds() {
  // Each table in pieces of a dozen lines; the first keeps the byte-order mark.
  std::vector<std::string> seeds;
  addPieces(seeds, filesBelow(fs::path(PLONVIK_ASSET_DIR) / "lang", ".txt"), 12,
            [](std::string&) {});
  return seeds;
}

std::vector<std::string> tableWords() {
  std::vector<std::string> words = {
      "=",      "|",  "\n", "\r\n", "\xEF\xBB\xBF", "\xff", "\xc3\x28", std::string(1, '\0'),
      "\u202e", "%s", "\t"};
  for (const std::string& key : lookedUpKeys()) words.push_back(key);
  return words;
}

// ---- Manifests ----

// The game's own C++ classes by name, so that a manifest's placements of them are known; plain
// clips stand in for them, as what they do with their children is no concern of the loader.
// Registering the real ones (which check the levels' tables) once is enough.
// Call before the runtime the stand-ins are for exists: the names come from a runtime of their own.
const std::vector<std::string>& gameClassNames() {
  static const std::vector<std::string> names = [] {
    plat::Runtime once(plat::Settings{}, /*headless=*/true);
    shell::registerClasses(once.library());
    levels::registerLevels(once.library());
    return once.library().factoryNames();
  }();
  return names;
}

void registerStandIns(plat::Library& library, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (!library.hasFactory(name))  // the built-in ones stay themselves
      library.registerClass(name, [] { return std::make_shared<plat::Clip>(); });
}

// Makes each loaded class (of the first few) and shows it in its first states.
void showClasses(plat::Runtime& rt, const std::vector<std::string>& names) {
  constexpr int kClassesTried = 30, kStatesTried = 8;
  auto root = std::make_shared<plat::Clip>();
  rt.setRoot(root);
  int tried = 0;
  for (const std::string& name : names) {
    // A class the game makes in C++ relies on its own manifest; the others are pure data.
    if (rt.library().hasFactory(name)) continue;
    if (++tried > kClassesTried) break;
    plat::ClipPtr clip = rt.library().create(name);
    if (!clip) broken("class '" + name + "' loaded but cannot be made");
    plat::Clip* shown = root->addChild(clip);
    const int states = std::min(shown->totalStates(), kStatesTried);
    for (int s = 1; s <= states; ++s) {
      shown->gotoAndStop(s);
      rt.runFrames(1);
    }
    root->removeChild(shown);
  }
}

void loadManifest(std::string_view input) {
  release();  // one runtime at a time
  const fs::path folder = fs::path(scratchFolder()) / "manifest";
  fs::create_directories(folder);
  const fs::path file = folder / "fuzz.json";
  writeBytes(file, input);
  const auto& standIns = gameClassNames();
  plat::Runtime rt(plat::Settings{}, /*headless=*/true);
  registerStandIns(rt.library(), standIns);
  try {
    rt.library().loadManifest(file);
    rt.library().validate();
  } catch (const plat::ManifestError& e) {
    if (std::string(e.what()).find(file.string()) == std::string::npos)
      broken(std::string("a manifest error names no file: ") + e.what());
    return;
  }
  ++g_accepted;
  json doc = json::parse(input, nullptr, false);
  std::vector<std::string> names;
  for (auto& [name, def] : doc["classes"].items()) names.push_back(name);
  showClasses(rt, names);
}

// The fingerprint the pack seeds are made with; a real pack carries its manifests' one.
constexpr std::uint64_t kPackFingerprint = 13;

// A changed pack fails its checksum before any value of it is read; the inputs are packs without
// theirs, sealed here, so that what they hold reaches the checks of the values.
constexpr std::size_t kPackChecksumBytes = 4;

void readPack(std::string_view input) {
  release();
  static const std::vector<fs::path> files = plat::manifestFiles(fs::path(PLONVIK_ASSET_DIR));
  auto classes =
      plat::readManifestPack(plat::sealManifestPack(std::string(input)), kPackFingerprint, files)
          .classes;
  if (!classes) return;
  ++g_accepted;
  const auto& standIns = gameClassNames();
  plat::Runtime rt(plat::Settings{}, /*headless=*/true);
  registerStandIns(rt.library(), standIns);
  std::vector<std::string> names;
  try {
    for (auto& c : *classes) {
      names.push_back(c.name);
      rt.library().addClass(std::move(c));
    }
    rt.library().validate();
  } catch (const plat::ManifestError&) {
    return;  // a pack whose classes do not fit together is refused as a manifest would be
  }
  showClasses(rt, names);
}

std::vector<std::string> packSeeds() {
  // One pack of each manifest file's classes, as the build writes them for all.
  release();
  std::vector<std::string> seeds;
  const auto& standIns = gameClassNames();
  for (const fs::path& file : filesBelow(fs::path(PLONVIK_ASSET_DIR) / "manifest", ".json")) {
    plat::Runtime rt(plat::Settings{}, /*headless=*/true);
    registerStandIns(rt.library(), standIns);
    try {
      rt.library().loadManifest(file);
    } catch (const plat::ManifestError&) {
      continue;
    }
    std::string pack = plat::writeManifestPack(kPackFingerprint, rt.library().manifestClasses());
    pack.resize(pack.size() - kPackChecksumBytes);
    if (pack.size() < 32768) seeds.push_back(pack);
  }
  return seeds;
}

std::vector<std::string> packWords() {
  return {std::string(4, '\0'),
          std::string(4, '\xff'),
          std::string(8, '\xff'),
          std::string("\x7f\xff\xff\xff", 4),
          std::string("\x01\0\0\0", 4),
          "zoom1",
          "pg1"};
}

std::vector<std::string> manifestSeeds() {
  // Each class of the game's manifests alone with the classes it places, so that one input loads
  // in a moment.
  std::vector<std::string> seeds;
  std::vector<fs::path> files = filesBelow(fs::path(PLONVIK_ASSET_DIR) / "manifest", ".json");
  files.push_back(fs::path(PLONVIK_TEST_DIR) / "platform" / "data" / "manifest" / "runtime.json");
  for (const fs::path& file : files) {
    json doc = json::parse(readBytes(file), nullptr, false);
    if (!doc.is_object() || !doc.contains("classes")) continue;
    const json& classes = doc["classes"];
    for (auto& [name, def] : classes.items()) {
      json picked = json::object();
      std::vector<std::string> todo = {name};
      while (!todo.empty() && picked.size() < 12) {
        std::string n = todo.back();
        todo.pop_back();
        if (picked.contains(n) || !classes.contains(n)) continue;
        picked[n] = classes[n];
        if (classes[n].contains("children") && classes[n]["children"].is_array())
          for (auto& child : classes[n]["children"])
            if (child.contains("class") && child["class"].is_string())
              todo.push_back(child["class"].get<std::string>());
      }
      std::string text = json{{"classes", picked}}.dump();
      if (text.size() < 4096) seeds.push_back(text);
    }
  }
  return seeds;
}

const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {"script", playScript, scriptSeeds, scriptWords},
      {"record", openSaveRecord, recordSeeds, jsonWords, true},
      {"table", readLanguageTable, tableSeeds, tableWords},
      {"manifest", loadManifest, manifestSeeds, jsonWords, true},
      {"pack", readPack, packSeeds, packWords},
  };
  return all;
}

}  // namespace fuzz
