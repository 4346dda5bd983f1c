/*
 * Holds the fixed list of the game's 33 languages and finds a row by its number. A row pairs that
 * number with a table file name, a language name, the flag's label and state, and a script code;
 * languageTablePath turns the file name into a path. Row order is part of the data: the lookup
 * goes by position and does not read the number stored in the row, so inserting a row midway means
 * renumbering those after it, flag states included. The true/false column is set for the three
 * rows in Arabic or Hebrew script: 10, 20 and 29.
 */
#include "shell/lang/languages.h"

namespace shell {

namespace {

// The flag clip's states follow the list, so row N's flag state is N. Row 7's flag label is "jb"
// although its table is "_JP": the label is the art's, not the table's.
constexpr std::array<Language, kLanguageCount> kLanguages{{
    {1, "Mainclass_EN", "Mainclass_EN.txt", "english", "en", 1, false, "Latn"},
    {2, "Mainclass_PT", "Mainclass_PT.txt", "português", "pt", 2, false, "Latn"},
    {3, "Mainclass_RU", "Mainclass_RU.txt", "русский", "ru", 3, false, "Cyrl"},
    {4, "Mainclass_RO", "Mainclass_RO.txt", "Română", "ro", 4, false, "Latn"},
    {5, "Mainclass_RM", "Mainclass_RM.txt", "Deutsche", "rm", 5, false, "Latn"},
    {6, "Mainclass_IT", "Mainclass_IT.txt", "italiano", "it", 6, false, "Latn"},
    {7, "Mainclass_JP", "Mainclass_JP.txt", "日本語", "jb", 7, false, "Jpan"},
    {8, "Mainclass_FR", "Mainclass_FR.txt", "français", "fr", 8, false, "Latn"},
    {9, "Mainclass_CH", "Mainclass_CH.txt", "中文", "ch", 9, false, "Hans"},
    {10, "Mainclass_AR", "Mainclass_AR.txt", "العربية", "ar", 10, true, "Arab"},
    {11, "Mainclass_IN", "Mainclass_IN.txt", "Indonesian", "in", 11, false, "Latn"},
    {12, "Mainclass_SP", "Mainclass_SP.txt", "Español", "sp", 12, false, "Latn"},
    {13, "Mainclass_HI", "Mainclass_HI.txt", "हिंदी", "hi", 13, false, "Deva"},
    {14, "Mainclass_NE", "Mainclass_NE.txt", "Nederlands", "ne", 14, false, "Latn"},
    {15, "Mainclass_KO", "Mainclass_KO.txt", "한국어", "ko", 15, false, "Kore"},
    {16, "Mainclass_CZ", "Mainclass_CZ.txt", "čeština", "cz", 16, false, "Latn"},
    {17, "Mainclass_PO", "Mainclass_PO.txt", "Polskie", "po", 17, false, "Latn"},
    {18, "Mainclass_SV", "Mainclass_SV.txt", "svenska", "sv", 18, false, "Latn"},
    {19, "Mainclass_DA", "Mainclass_DA.txt", "dansk", "da", 19, false, "Latn"},
    {20, "Mainclass_HE", "Mainclass_HE.txt", "עִברִית", "he", 20, true, "Hebr"},
    {21, "Mainclass_TR", "Mainclass_TR.txt", "Türk", "tr", 21, false, "Latn"},
    {22, "Mainclass_VI", "Mainclass_VI.txt", "Tiếng Việt", "vi", 22, false, "Latn"},
    {23, "Mainclass_EA", "Mainclass_EA.txt", "eesti", "ea", 23, false, "Latn"},
    {24, "Mainclass_FP", "Mainclass_FP.txt", "Pilipino", "fp", 24, false, "Latn"},
    {25, "Mainclass_GK", "Mainclass_GK.txt", "Ελληνικά", "gk", 25, false, "Grek"},
    {26, "Mainclass_KH", "Mainclass_KH.txt", "Kurdî", "kh", 26, false, "Latn"},
    {27, "Mainclass_LA", "Mainclass_LA.txt", "Latvijas", "la", 27, false, "Latn"},
    {28, "Mainclass_MY", "Mainclass_MY.txt", "Malay", "my", 28, false, "Latn"},
    {29, "Mainclass_PN", "Mainclass_PN.txt", "فارسی", "pn", 29, true, "Arab"},
    {30, "Mainclass_SA", "Mainclass_SA.txt", "Српски", "sa", 30, false, "Cyrl"},
    {31, "Mainclass_SK", "Mainclass_SK.txt", "slovenský", "sk", 31, false, "Latn"},
    {32, "Mainclass_TI", "Mainclass_TI.txt", "ไทย", "ti", 32, false, "Thai"},
    {33, "Mainclass_UN", "Mainclass_UN.txt", "український", "un", 33, false, "Cyrl"},
}};

}  // namespace

// The array lives as long as the program, so callers may keep pointers to its rows. Index 0 holds
// language 1.
const std::array<Language, kLanguageCount>& languages() {
  return kLanguages;
}

// Numbers count from 1, so 7 gives index 6, the row of Mainclass_JP.txt. With 33 rows, 0 and 34
// give nullptr, which the caller must test for.
const Language* languageByNumber(int number) {
  // kLanguageCount has to match the rows: one row too many does not compile, but one too few
  // leaves an empty row at the end that passes this check.
  if (number < 1 || number > kLanguageCount) return nullptr;
  return &kLanguages[static_cast<std::size_t>(number - 1)];
}

}  // namespace shell
