// The language tables and the one lookup every interface text goes through.
#include <filesystem>

#include "platform/quoted_text.h"
#include "platform/runtime.h"
#include "shell/lang/language_table.h"
#include "shell/lang/languages.h"
#include "shell/mainclass.h"

#ifndef PLONVIK_SHELL_ASSETS
#define PLONVIK_SHELL_ASSETS "assets"
#endif

namespace shell {

namespace {

constexpr const char* kPlayKey = "IDS_TR_PLAY=";
constexpr const char* kTitleKey = "IDS_TR_Title=";
constexpr std::size_t kKeptTexts = 256;  // far above the keys the game asks

// The tables lie beside the manifest that placed the document object; a document object made
// without one reads them from the game's own asset folder.
std::filesystem::path assetFolder() {
  if (const plat::ClipClass* cls = plat::rt().library().clipClass("Mainclass");
      cls && !cls->file.empty())
    return std::filesystem::path(cls->file).parent_path().parent_path();
  return PLONVIK_SHELL_ASSETS;
}

}  // namespace

void Mainclass::loadLanguageTables() {
  const std::filesystem::path folder = assetFolder();
  for (const Language& language : languages()) {
    const auto file = languageTablePath(folder, language);
    // A table that cannot be used, whatever the reason, leaves its language's texts as placed.
    std::string why;
    if (auto bytes = loadLanguageTable(file, &why))
      byteAarray[static_cast<std::size_t>(language.number)] = std::move(*bytes);
    else
      plat::rt().error("language table '" + plat::quotePath(file) + "' cannot be read (" + why +
                       ")");
  }
}

std::optional<std::string> Mainclass::tableText(const std::string& table, const std::string& key) {
  auto it = textsFound_.find(key);
  if (it == textsFound_.end()) it = textsFound_.emplace(key, shell::getLanguage(table, key)).first;
  return it->second;
}

void Mainclass::getLanguage() {
  const std::string& table = byteAarray[static_cast<std::size_t>(strloc)];
  // Comparing a few kilobytes costs a fraction of one search through them.
  if (table != textsTable_ || textsFound_.size() > kKeptTexts) {
    textsTable_ = table;
    textsFound_.clear();
  }
  auto textFor = [&](const std::optional<std::string>& key) -> std::optional<std::string> {
    if (!key) return std::nullopt;
    return tableText(table, *key);
  };
  // The title page's fields are looked up first: on any other page they are absent, and the
  // table is not searched for texts that have nowhere to go.
  auto put = [&](const std::optional<std::string>& key, const char* path) {
    if (!key) return;
    if (plat::Clip* field = find(path))
      if (auto text = textFor(key)) locText(field, *text, 20, true, true, "caseUp");
  };
  put(getstring[1], "play_btn.txt");
  put(getstring[3], "gamesClose_mc.aru.txt");
  put(getstring[4], "gamesClose_mc.yes_btn.txt");
  put(getstring[5], "gamesClose_mc.no_btn.txt");
  put(getstring[7], "title1.txt");
  // A key no line matches leaves the asking clip's text as it is.
  commanString2 = textFor(commanString1);
}

// The text goes in unchanged: no case change, no resizing, whatever the callers ask.
void Mainclass::locText(plat::Clip* field, const std::string& text, int, bool, bool,
                        const std::string&) {
  if (field) field->setText(text);
}

void Mainclass::resetfun() {
  getstring[1] = kPlayKey;
  getstring[7] = kTitleKey;
}

void Mainclass::referstring() {
  getstring[1].reset();
  getstring[7].reset();
}

}  // namespace shell
