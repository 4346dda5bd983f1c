/*
 * Checks the language tables, the list that describes them and the lookup that reads them. The
 * fixture loads each listed table once, and its tests then only read those shared bytes. The
 * helpers split a table into lines, decode its UTF-8 and build the expected key lists, so that
 * format, completeness, translation and script can be tested table by table. The list and lookup
 * tests at the end need no loaded tables: they use the language rows directly and small tables
 * written in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/lang/language_table.h"
#include "shell/lang/languages.h"

namespace shell {
namespace {

// The UTF-8 form of U+FEFF. It is three bytes long and may stand only at the very start of a
// table.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Every key the game asks for: the label clips, the quit dialog, the title page and the
// level-complete caption for levels 1 to 8.
std::vector<std::string> lookedUpKeys() {
  // Each key ends in "=", so a prefix match on "IDS_TR_LEVEL_1=" cannot also hit the line for
  // level 10.
  std::vector<std::string> keys = {
      "IDS_TR_PLAY=",         "IDS_TR_Title=",
      "IDS_TR_ARE_YOU_SURE=", "IDS_TR_YES=",
      "IDS_TR_NO=",           "IDS_TR_CONGRATULATION=",
      "IDS_TR_OPTION=",       "IDS_TR_OVER_ALL_TIME=",
      "IDS_TR_LEVEL_SELECT=", "IDS_TR_NEXT=",
      "IDS_TR_REPLAY=",       "IDS_TR_MORE_GAMES=",
      "IDS_TR_MENU=",         "IDS_TR_WALKTHROUGH=",
      "IDS_TR_SOUND_OFF=",    "IDS_TR_SOUND_ON=",
      "IDS_TR_GAME_SCORE=",   "IDS_TR_COMING_SOON=",
      "IDS_TR_LEVEL_SCORE=",
  };
  for (int n = 1; n <= 9; ++n) keys.push_back("IDS_TR_LEVEL_" + std::to_string(n) + "=");
  for (int n = 1; n <= 8; ++n) keys.push_back("IDS_TR_LEVELCOM_" + std::to_string(n) + "=");
  return keys;
}

// The English table's keys in their order, each without its "=".
std::vector<std::string> englishKeyOrder() {
  std::vector<std::string> keys;
  // One blank separates the words, including across the joined literals. A double blank would
  // produce an empty key and break the order test.
  std::string_view words =
      "PLAY MORE_GAMES NEXT SKIP PLAY_AGAIN BACK OPTION MENU LEVEL_SELECT WALKTHROUGH SOUND_ON "
      "SOUND_OFF RATE_THIS_GAME OVER_ALL_TIME OVER_ALL_SCORE GAME_SCORE NEW_LEVEL_COMING_SOON "
      "COMING_SOON ARE_YOU_SURE YES NO REPLAY CONGRATULATION HELP WELL_DONE LEVEL";
  while (!words.empty()) {
    // find() gives npos for the last word, and the minimum turns that into the end of the text.
    const std::size_t end = std::min(words.find(' '), words.size());
    keys.emplace_back(words.substr(0, end));
    // Drops the word and the blank after it. The last word has no blank, and removing more than
    // the view holds would be undefined, hence the limit.
    words.remove_prefix(std::min(end + 1, words.size()));
  }
  // Appends stem, number and tail for both ends of the range inclusive: ("LEVEL_", 13, 15) adds
  // LEVEL_13, LEVEL_14 and LEVEL_15, while an empty stem with the tail "_LEVEL" gives 1_LEVEL and
  // so on.
  auto numbered = [&keys](std::string_view stem, int from, int to, std::string_view tail = "") {
    for (int n = from; n <= to; ++n)
      keys.push_back(std::string(stem) + std::to_string(n) + std::string(tail));
  };
  numbered("LEVEL_", 1, 12);
  keys.push_back("LEVEL_COMPLETED");
  numbered("LEVELCOM_", 1, 10);
  for (const char* key : {"GAME_Title", "Dis", "RESET", "DONE"}) keys.push_back(key);
  // Kept apart from levels 1 to 12 because the order of the list is itself compared with the file.
  numbered("LEVEL_", 13, 15);
  numbered("STAGE_", 1, 17);
  for (const char* key : {"SELECT", "Title", "LEVEL_SCORE"}) keys.push_back(key);
  numbered("", 1, 17, "_LEVEL");
  // The prefix goes on last, so everything above can use the short names. The result holds 93
  // keys.
  for (std::string& key : keys) key = "IDS_TR_" + key;
  return keys;
}

// Splits at LF after dropping a leading mark. Blank lines in the middle are kept, but a final LF
// adds no empty line: "a\n\nb\n" gives "a", "" and "b". The views point into the caller's bytes,
// which must outlive them.
std::vector<std::string_view> linesOf(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    lines.push_back(bytes.substr(0, end));
    // The last line had no LF, so substr() above already took everything up to the end.
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// Prepares a text for comparison: outer blanks go and letters become lower case, so " Level 13 "
// turns into "level 13". Blanks inside the text stay.
std::string folded(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string out(text);
  // tolower() is undefined for negative values, and the bytes of non-ASCII letters can be negative
  // as plain char, hence the cast through unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Code points of a UTF-8 text; assumes well-formed input (checked separately).
std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte alone decides the length, for example 0xC3 gives 2 and 0xE3 gives 3.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shifted mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
    // three, 0x07 for four. For "ñ" (C3 B1) it leaves 3, and the loop makes (3 << 6) | 0x31 =
    // 0xF1.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    // The bound on i + k keeps a sequence that is cut off at the end from reading past the text.
    for (int k = 1; k < length && i + k < text.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

// Walks the text from lead byte to lead byte, checking that each announces a length and is
// followed by that many continuation bytes. An empty text passes.
bool isWellFormedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The shifts compare the leading bits: 110 for two bytes, 1110 for three, 11110 for four. A
    // continuation byte in lead position matches none of them and gets 0.
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    // A length of 0 must leave here, since the loop would otherwise never advance. The second test
    // keeps the continuation loop inside the text.
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Whether a letter belongs to the script a language's font is picked for. Digits, blanks,
// punctuation and joiners belong to every script.
bool fitsScript(char32_t cp, std::string_view script) {
  // ASCII letters do not return here. They go on to the script tests, where only "Latn" accepts
  // them, so an English word left in a Greek table is noticed.
  if (cp < 0x80 && !std::isalpha(static_cast<int>(cp))) return true;
  // These ranges are accepted for every script; the first one includes the "¿" that opens a
  // Spanish question.
  if ((cp >= 0xA0 && cp < 0xC0) || (cp >= 0x2000 && cp < 0x2070) || (cp >= 0x3000 && cp < 0x3040) ||
      (cp >= 0xFF00 && cp < 0xFF10)) {
    return true;  // Latin-1, general and CJK punctuation, zero-width joiners
  }
  // The range from 0x1E00 holds further accented Latin letters, such as those Vietnamese needs.
  const bool latin = cp < 0x80 || (cp >= 0xC0 && cp < 0x250) || (cp >= 0x1E00 && cp < 0x1F00);
  const bool han = cp >= 0x4E00 && cp < 0xA000;
  if (script == "Latn") return latin;
  if (script == "Cyrl") return cp >= 0x400 && cp < 0x530;
  if (script == "Grek") return cp >= 0x370 && cp < 0x400;
  if (script == "Arab") return cp >= 0x600 && cp < 0x700;
  if (script == "Hebr") return cp >= 0x590 && cp < 0x600;
  if (script == "Deva") return cp >= 0x900 && cp < 0x980;
  if (script == "Thai") return cp >= 0xE00 && cp < 0xE80;
  // Both Chinese scripts share one range, so this check does not tell simplified from traditional
  // text.
  if (script == "Hans" || script == "Hant") return han;
  if (script == "Jpan") return han || (cp >= 0x3040 && cp < 0x3100);
  if (script == "Kore") return cp >= 0xAC00 && cp < 0xD7B0;
  // A script code without a branch above rejects every letter, so a language with a new script
  // needs its own range here.
  return false;
}

// Holds the bytes of all tables for the tests below. Rows are numbered from 1 and the arrays from
// 0, so each access subtracts 1 from the language number.
class LanguageTablesTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the files are not read again for each test.
  static void SetUpTestSuite() {
    for (const Language& language : languages()) {
      const auto bytes = loadLanguageTable(languageTablePath(PLONVIK_ASSET_DIR, language));
      // A file that could not be loaded leaves an empty string here, and only loaded_ tells it
      // apart from a file that is really empty.
      tables_[static_cast<std::size_t>(language.number - 1)] = bytes.value_or("");
      loaded_[static_cast<std::size_t>(language.number - 1)] = bytes.has_value();
    }
  }

  static const std::string& table(const Language& language) {
    return tables_[static_cast<std::size_t>(language.number - 1)];
  }
  static const std::string& english() { return tables_[0]; }

  static inline std::array<std::string, kLanguageCount> tables_;
  static inline std::array<bool, kLanguageCount> loaded_{};
};

TEST_F(LanguageTablesTest, EveryTableIsMarkedUtf8WithLfLinesOfKeys) {
  for (const Language& language : languages()) {
    SCOPED_TRACE(language.tableName);
    ASSERT_TRUE(loaded_[static_cast<std::size_t>(language.number - 1)]);
    const std::string& bytes = table(language);
    EXPECT_TRUE(std::string_view(bytes).starts_with(kByteOrderMark));
    // Lines are split at LF alone, so a CR would stay at the end of the line as part of its value.
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_EQ(bytes.find('|'), std::string::npos) << "a bar would cut a value short";
    EXPECT_TRUE(isWellFormedUtf8(bytes));
    for (std::string_view line : linesOf(bytes)) {
      // A line that is neither an entry, blank nor a "//" comment fails, which catches a value
      // broken over two lines.
      const bool entry = line.starts_with("IDS_TR_") && line.find('=') != std::string_view::npos;
      EXPECT_TRUE(entry || line.empty() || line.starts_with("//")) << line;
    }
  }
}

TEST_F(LanguageTablesTest, EveryLookedUpKeyStandsOnceInEveryTable) {
  for (const Language& language : languages()) {
    SCOPED_TRACE(language.tableName);
    const auto lines = linesOf(table(language));
    for (const std::string& key : lookedUpKeys()) {
      // Counts the raw lines, because getLanguage() stops at the first match and would hide a
      // second entry.
      const auto count = std::count_if(lines.begin(), lines.end(), [&key](std::string_view line) {
        return line.starts_with(key);
      });
      EXPECT_EQ(count, 1) << key;
      const auto text = getLanguage(table(language), key);
      ASSERT_TRUE(text.has_value()) << key;
      // A value made only of blanks also counts as missing, since folded() strips it to nothing.
      EXPECT_FALSE(folded(*text).empty()) << key;
    }
  }
}

TEST_F(LanguageTablesTest, EnglishTableHoldsItsKeysInOrderWithTheTwoRepeats) {
  std::vector<std::string> keys;
  // Every line contributes a key here, so even a blank or comment line in the English table would
  // upset the comparison.
  for (std::string_view line : linesOf(english()))
    keys.emplace_back(line.substr(0, line.find('=')));
  std::vector<std::string> expected = englishKeyOrder();
  // The repeats sit between DONE and LEVEL_13. The + 1 steps past DONE, as insert() places new
  // items before the given position.
  const auto afterDone = std::find(expected.begin(), expected.end(), "IDS_TR_DONE") + 1;
  expected.insert(afterDone, {"IDS_TR_LEVEL_11", "IDS_TR_LEVEL_12"});
  EXPECT_EQ(keys, expected);
  // The repeats read " level 11 " and " level 12 "; the first lines win.
  EXPECT_EQ(getLanguage(english(), "IDS_TR_LEVEL_11="), "level 11 ");
  EXPECT_EQ(getLanguage(english(), "IDS_TR_LEVEL_12="), "level 12 ");
}

TEST_F(LanguageTablesTest, EnglishTextsAreTheGamesOwn) {
  const std::map<std::string, std::string> texts = {
      {"IDS_TR_CONGRATULATION=", "congratulations"},
      {"IDS_TR_OPTION=", "option"},
      {"IDS_TR_OVER_ALL_TIME=", "over all time"},
      {"IDS_TR_LEVEL_SELECT=", "level select"},
      {"IDS_TR_PLAY=", "play"},
      {"IDS_TR_NEXT=", "next"},
      {"IDS_TR_REPLAY=", "replay"},
      {"IDS_TR_MORE_GAMES=", "Escape more games"},
      {"IDS_TR_MENU=", "menu"},
      {"IDS_TR_WALKTHROUGH=", "walkthrough"},
      {"IDS_TR_ARE_YOU_SURE=", "are you sure"},
      {"IDS_TR_YES=", "yes"},
      {"IDS_TR_NO=", "no"},
      {"IDS_TR_SOUND_OFF=", "sound off"},
      {"IDS_TR_SOUND_ON=", "sound on"},
      {"IDS_TR_Title=", "Plonvik Escape"},
      {"IDS_TR_GAME_SCORE=", "game score"},
      {"IDS_TR_COMING_SOON=", "coming soon"},
      {"IDS_TR_LEVEL_SCORE=", "Level Score"},
      {"IDS_TR_LEVEL_13=", " level 13 "},
  };
  // The lookup returns an optional, and an empty one never equals a string, so a missing key fails
  // here as well.
  for (const auto& [key, text] : texts) EXPECT_EQ(getLanguage(english(), key), text) << key;
  // Texts for levels 1 to 9 end in a blank, unlike the LEVELCOM texts checked below.
  for (int n = 1; n <= 9; ++n) {
    const std::string number = std::to_string(n);
    EXPECT_EQ(getLanguage(english(), "IDS_TR_LEVEL_" + number + "="), "level " + number + " ");
  }
  for (int n = 1; n <= 8; ++n) {
    const std::string number = std::to_string(n);
    EXPECT_EQ(getLanguage(english(), "IDS_TR_LEVELCOM_" + number + "="),
              "level " + number + " completed");
  }
}

TEST_F(LanguageTablesTest, EveryTableTranslatesEveryEnglishKey) {
  const std::vector<std::string> keys = englishKeyOrder();
  for (const Language& language : languages()) {
    // English would match itself on every key.
    if (language.number == 1) continue;
    SCOPED_TRACE(language.tableName);
    // Collects the stems instead of failing on the first, so the message can list them. With 93
    // keys the limit is 93 / 20 = 4 after integer division.
    std::vector<std::string> sameAsEnglish;
    for (const std::string& stem : keys) {
      const std::string key = stem + "=";
      const auto text = getLanguage(table(language), key);
      ASSERT_TRUE(text.has_value()) << key;
      // Skipped only after the presence check, so each table still needs a title.
      if (stem == "IDS_TR_Title") continue;  // the game's name may stay as it is
      // Both sides are folded so that a copied English text is recognised even with other capitals
      // or outer blanks.
      if (folded(*text) == folded(*getLanguage(english(), key))) sameAsEnglish.push_back(stem);
    }
    // A few words are spelled alike ("menu", "no"); more than that is an untranslated table.
    EXPECT_LE(sameAsEnglish.size(), keys.size() / 20) << ::testing::PrintToString(sameAsEnglish);
  }
}

TEST_F(LanguageTablesTest, NumberedTextsKeepTheirNumberAndPadding) {
  for (const Language& language : languages()) {
    SCOPED_TRACE(language.tableName);
    const std::string& bytes = table(language);
    for (int n = 1; n <= 17; ++n) {
      const std::string number = std::to_string(n);
      std::vector<std::string> keys = {"IDS_TR_STAGE_" + number + "=",
                                       "IDS_TR_" + number + "_LEVEL="};
      // The numbered families differ in length: STAGE and _LEVEL run to 17, LEVELCOM to 10 and
      // LEVEL to 15. Asking beyond a family's end would fail the presence check.
      if (n <= 10) keys.push_back("IDS_TR_LEVELCOM_" + number + "=");
      if (n <= 15) keys.push_back("IDS_TR_LEVEL_" + number + "=");
      for (const std::string& key : keys) {
        const auto text = getLanguage(bytes, key);
        ASSERT_TRUE(text.has_value()) << key;
        // The number must appear in ASCII digits, in every script.
        EXPECT_NE(text->find(number), std::string::npos) << key << " " << *text;
      }
      // The level captions are drawn with their blanks: one after the text for 1 to 12,
      // one on both sides for 13 to 15.
      if (n <= 15) {
        // Dereferenced without a test because the loop above has already asserted that this key
        // exists for n up to 15.
        const std::string text = *getLanguage(bytes, "IDS_TR_LEVEL_" + number + "=");
        // Exactly one blank must close the caption: "level 3 " passes, while "level 3" and "level
        // 3  " fail.
        EXPECT_TRUE(text.ends_with(' ') && !text.ends_with("  ")) << n;
        EXPECT_EQ(text.starts_with(' '), n >= 13) << n;
      }
    }
  }
}

TEST_F(LanguageTablesTest, TextsAreWrittenInTheLanguagesScript) {
  for (const Language& language : languages()) {
    SCOPED_TRACE(language.tableName);
    std::vector<std::string> samples = {std::string(language.displayName)};
    for (const char* key : {"IDS_TR_PLAY=", "IDS_TR_YES=", "IDS_TR_NO=", "IDS_TR_LEVEL_SELECT=",
                            "IDS_TR_CONGRATULATION=", "IDS_TR_ARE_YOU_SURE="}) {
      // A missing key yields an empty sample and passes here;
      // EveryLookedUpKeyStandsOnceInEveryTable is the test that reports it.
      samples.push_back(getLanguage(table(language), key).value_or(""));
    }
    for (const std::string& sample : samples) {
      for (char32_t cp : codePoints(sample)) {
        // Combining marks (Hebrew points, Thai and Devanagari vowels) lie inside the script blocks.
        EXPECT_TRUE(fitsScript(cp, language.script))
            << sample << " U+" << std::hex << static_cast<std::uint32_t>(cp);
      }
    }
  }
}

TEST_F(LanguageTablesTest, ItalianAndJapaneseTablesOpenWithNext) {
  for (int number : {6, 7}) {
    const Language& language = *languageByNumber(number);
    SCOPED_TRACE(language.tableName);
    // The mark stands directly before this key in the file, so the lookup that follows succeeds
    // only if getLanguage() does not count the mark as part of the first line.
    EXPECT_TRUE(linesOf(table(language)).front().starts_with("IDS_TR_NEXT="));
    EXPECT_TRUE(getLanguage(table(language), "IDS_TR_NEXT=").has_value());
  }
}

// These two keys are not in englishKeyOrder(), so no other test here would notice their loss.
TEST_F(LanguageTablesTest, PortugueseTableAddsTwoTexts) {
  const std::string& portuguese = table(*languageByNumber(2));
  EXPECT_TRUE(getLanguage(portuguese, "IDS_TR_PLAY_MORE=").has_value());
  EXPECT_TRUE(getLanguage(portuguese, "IDS_TR_EXIT_THE_GAME=").has_value());
}

TEST(LanguageListTest, RowsFollowTheListOrder) {
  std::set<std::string_view> files;
  for (std::size_t i = 0; i < languages().size(); ++i) {
    const Language& language = languages()[i];
    SCOPED_TRACE(language.tableName);
    EXPECT_EQ(language.number, static_cast<int>(i + 1));
    // Compares addresses: the lookup must return the row in the list itself, not an equal copy.
    EXPECT_EQ(languageByNumber(language.number), &language);
    EXPECT_EQ(language.flagState, language.number);
    EXPECT_EQ(std::string(language.tableName) + ".txt", language.fileName);
    // insert() reports false for a name already in the set, so two rows cannot share a file.
    EXPECT_TRUE(files.insert(language.fileName).second);
    // The flag label is the table suffix in lower case, except row 7's "jb".
    std::string suffix(language.tableName.substr(std::string_view("Mainclass_").size()));
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(language.flagLabel, language.number == 7 ? "jb" : suffix);
    EXPECT_EQ(language.rightToLeft,
              language.number == 10 || language.number == 20 || language.number == 29);
  }
  EXPECT_EQ(languageByNumber(1)->displayName, "english");
  EXPECT_EQ(languageByNumber(12)->displayName, "Español");
  EXPECT_EQ(languageByNumber(12)->tableName, "Mainclass_SP");
  // 0 and 34 lie just outside the list at either end. The result is then null, so a caller must
  // test it before use if the number may be out of range.
  EXPECT_EQ(languageByNumber(0), nullptr);
  EXPECT_EQ(languageByNumber(34), nullptr);
}

// One row of the lookup test. An empty optional in text means the key is not found, while "" means
// an entry was found with nothing after its "=".
struct LookupCase {
  const char* what;
  std::string_view table;
  std::string_view key;
  std::optional<std::string> text;
};

TEST(LanguageLookupTest, FindsTheFirstLineThatBeginsWithTheKey) {
  // Most rows isolate one rule of the lookup. Where a key occurs twice, the two values differ, so
  // the result shows which line was used: "level 11 " comes from the first line and " level 11 "
  // from the second.
  const LookupCase cases[] = {
      {"mark is not part of the first line", "\xEF\xBB\xBFIDS_TR_NEXT=next\n",
       "IDS_TR_NEXT=", "next"},
      {"table without a mark", "IDS_TR_NEXT=next\n", "IDS_TR_NEXT=", "next"},
      {"last line without LF", "IDS_TR_NO=no\nIDS_TR_YES=yes", "IDS_TR_YES=", "yes"},
      {"the = keeps longer keys apart", "IDS_TR_LEVEL_10=level 10 \nIDS_TR_LEVEL_1=level 1 \n",
       "IDS_TR_LEVEL_1=", "level 1 "},
      {"comment line is passed over", "//IDS_TR_Title=old\nIDS_TR_Title=new\n",
       "IDS_TR_Title=", "new"},
      {"first of two lines wins", "IDS_TR_LEVEL_11=level 11 \nIDS_TR_LEVEL_11= level 11 \n",
       "IDS_TR_LEVEL_11=", "level 11 "},
      {"keys after a comment and blank lines", "IDS_TR_YES=yes\n\n// quit dialog\n\nIDS_TR_NO=no\n",
       "IDS_TR_NO=", "no"},
      {"blanks on both sides kept", "IDS_TR_LEVEL_13= level 13 \n",
       "IDS_TR_LEVEL_13=", " level 13 "},
      {"a bar ends the value", "IDS_TR_YES=yes|unused\n", "IDS_TR_YES=", "yes"},
      {"keys are case-sensitive", "IDS_TR_TITLE=upper\nIDS_TR_Title=mixed\n",
       "IDS_TR_Title=", "mixed"},
      {"key must open the line", "x IDS_TR_NO=no\n", "IDS_TR_NO=", std::nullopt},
      {"line holding the key twice is not its entry", "IDS_TR_NO=IDS_TR_NO=\nIDS_TR_NO=no\n",
       "IDS_TR_NO=", "no"},
      {"empty value is still found", "IDS_TR_NO=\nIDS_TR_NO=no\n", "IDS_TR_NO=", ""},
      {"value bytes pass unchanged", "IDS_TR_YES=はい\n", "IDS_TR_YES=", "はい"},
      {"missing key", "\xEF\xBB\xBFIDS_TR_YES=yes\n", "IDS_TR_NO=", std::nullopt},
      {"empty table", "", "IDS_TR_NO=", std::nullopt},
  };
  // The rows share one loop, so the description is printed to show which of them failed.
  for (const LookupCase& c : cases) EXPECT_EQ(getLanguage(c.table, c.key), c.text) << c.what;
}

TEST(LanguageLookupTest, UnreadableTableFileIsReported) {
  // Failure is an empty optional, not an empty string. The fixture's loaded_ flags depend on that
  // difference.
  EXPECT_EQ(loadLanguageTable("/nonexistent/lang/Mainclass_EN.txt"), std::nullopt);
}

}  // namespace
}  // namespace shell
