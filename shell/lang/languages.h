#pragma once

#include <array>
#include <string_view>

namespace shell {

// One row of the title page's language list. Its number is the current-language value `strloc`,
// the row's place in the list, the order of the tables and the rate button's picture state.
struct Language {
  int number;                    // 1 to 33
  std::string_view tableName;    // e.g. "Mainclass_EN"
  std::string_view fileName;     // the table's file below assets/lang
  std::string_view displayName;  // the row's text, kept as `loc1` once chosen
  std::string_view flagLabel;    // label of the flag clip state the row shows
  int flagState;                 // number of that flag state, kept as `loc2` once chosen
  bool rightToLeft;              // text stored in logical order, laid out right to left
  std::string_view script;       // ISO 15924 tag, picks the font
};

inline constexpr int kLanguageCount = 33;

// All rows in list order: languages()[n - 1] is language n.
const std::array<Language, kLanguageCount>& languages();

// Language `number`, or nullptr when it lies outside 1 to 33 (a damaged save record).
const Language* languageByNumber(int number);

}  // namespace shell
