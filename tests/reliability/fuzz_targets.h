#pragma once
// The game's fuzz targets: each takes one input of outside bytes through an entry point the game
// feeds with files it did not write, and checks what must hold whatever the bytes. A broken
// rule aborts with a message, so libFuzzer and the mutation loop see it the same way.
//
// Both drivers use these: the mutation loop of the test command (fuzz_loop_test.cpp) and the
// libFuzzer programs of the `fuzz` preset (libfuzzer_main.cpp).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Target {
  const char* name;
  void (*run)(std::string_view input);
  // Inputs to start from: the game's own files of this kind, cut to sizes that play quickly.
  std::vector<std::string> (*seeds)();
  // Words worth splicing into an input of this kind.
  std::vector<std::string> (*words)();
  bool json = false;  // inputs are JSON documents
};

// Play script: read, and where it reads, played on a running game on a short time bound.
void playScript(std::string_view input);
// Save record: opened from the bytes; a record that opens survives a flush and a reopen intact,
// one that does not is kept aside byte for byte.
void openSaveRecord(std::string_view input);
// Language table: every key the game looks up, found or not, gives one line's text; the title
// page shows the table's texts.
void readLanguageTable(std::string_view input);
// Manifest: loaded and validated, or refused with a message naming the file; each class it
// defines can be made and shown in its states.
void loadManifest(std::string_view input);
// Manifest pack (the manifests converted at build time), the input without its checksum: read
// or refused; the classes of one that reads fit together or are refused, and can be made and
// shown.
void readPack(std::string_view input);

const std::vector<Target>& targets();

// How many inputs so far got past the first check: scripts that read, records that opened,
// table keys found, manifests and packs that loaded.
int accepted();

// Frees what the targets keep between inputs (the running game of playScript).
void release();

// Where the targets write their files: a fresh folder, in memory where the system has one.
const std::string& scratchFolder();

}  // namespace fuzz
