#pragma once
// The document object: the root of the display tree, alive for the whole run. Its main
// timeline's labelled states are the game's pages. Level scenes reach it as root() or through
// shell::mainclass(), and use only the members in the "offered to level scenes" block.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/clip.h"
#include "platform/services.h"

namespace shell {

class Mainclass : public plat::Clip {
 public:
  Mainclass();
  ~Mainclass() override;

  // ---- Offered to level scenes and their clips ----
  // The current level scene, from its creation until the next one is created.
  plat::Handle<plat::Clip> bgClip;
  // Placed objects of the game page; nullptr while another page is shown.
  plat::Clip* ophide() const;
  plat::Clip* options() const;
  plat::Clip* gamesPanel_mc() const;

  int lev = 2;  // the level being played, 1 to 8
  bool pauseSoundVar = false;
  bool soundVar = false;
  int bgSoundChannel = 0;

  // tIdN: level N's one-second interval. Storing a new one clears the one held first.
  int tId(int level) const;
  void setTId(int level, int intervalId);
  // Stores in tIdN a new repeating 1000 ms interval on timerFuncN; the stop clears it.
  void startLevelInterval(int level);
  void stopLevelInterval(int level);
  void timerFunc(int level);  // timerFunc1 .. timerFunc8
  void scoreFunc(int level);  // scoreFunc1 .. scoreFunc8
  void incFunc();
  void final_refresh();
  void interAdFun();
  // Starts bgmObj from 0 ms looped 2147483647 times; the channel goes to bgSoundChannel.
  void startMusic();
  void stopAllSound();
  // A level's own sound button: the music off, as the player's choice (pauseSoundVar and
  // soundVar set), or on again.
  void muteMusic();
  void unmuteMusic();

  // Page change by label ("playPage", "levelpage", "addlevel", "escapepage", "scorepage",
  // "compage").
  void gotoPage(std::string_view label);
  // A level scene's own page change at its end: done only while that scene is still the
  // hosted bgClip on the game page, so a discarded scene's late delay changes nothing.
  void pageFromLevel(const plat::Clip* scene, std::string_view label);

  // ---- The shell's own state (read by the pages, the label clips and the tests) ----
  static constexpr int kLevels = 8;
  static constexpr int kLanguages = 33;

  int selectCnt = 7;  // level buttons 1 to selectCnt are enabled
  bool selvar = false;
  bool optionsVar = false;
  bool gamePauseVar = false;
  // Indexed by level number; entry 0 is unused.
  std::array<int, kLevels + 1> timeCount{};
  std::array<int, kLevels + 1> gameScore{};
  long long overallScore = 0;
  long long overallTime = 0;
  std::string bannerID, fullID;

  // Language state.
  int strloc = 1;
  std::optional<std::string> loc1;
  std::optional<int> loc2;
  std::array<std::string, kLanguages + 1> byteAarray;   // the tables' bytes, entry 0 unused
  std::array<std::optional<std::string>, 8> getstring;  // getstring1 .. getstring7
  std::optional<std::string> commanString1, commanString2;

  // ---- Language tables, picker and labels ----
  void getLanguage();
  void locText(plat::Clip* field, const std::string& text, int size, bool a, bool b,
               const std::string& caseName);
  void resetfun();
  void referstring();
  void startfunloc();
  void over_fun();
  void out_fun();
  void click_fun(plat::Event& ev);
  void saveLanguageChoice();  // `loadcook`: the language picked, into the save record

  // ---- Timers, scores and the save record ----
  void totalScrCalculation();
  void restoreFromRecord();

  // ---- Game page, options panel, back key and activation ----
  void startFunc();
  void optionsFunc();
  void closeOptionsPanel();
  void menuFunc();
  void optionsLevSel();
  void muteFunc();
  void walkFun();
  void handleKeys(plat::Key key);
  void confirmQuit();  // `yesFunclose1`: the quit dialog's yes
  void noFunclose1();
  void onActivate();
  void onDeactivate();

  // ---- Links ----
  void rateFun();
  void ratefun2();
  void openMakerLink();  // `decorefun` and `tryFun`: the maker's page
  void removeEventFun();

 protected:
  void addedToStage() override;

 private:
  // Entry scripts of the main timeline's states.
  void registerPageScripts();
  void enterLoadingPage();
  void enterTitlePage();
  void enterLevelSelect();
  void enterGamePage();
  void enterLevelComplete();
  void enterTotals();
  void enterEndPage();

  // Level select.
  void placeStripByCount();
  void enableLevelButtons();
  void nextfunction();
  void prevlevelfun();
  void levelSelected(plat::Event& ev);
  void moveStrip(double toX);

  // The text of a key in the current language's table. The title page's labels ask the same
  // few keys over and over, so what was found is kept while the table holds the same bytes
  // (getLanguage checks that before it asks).
  std::optional<std::string> tableText(const std::string& table, const std::string& key);
  std::string textsTable_;  // the bytes the kept texts were found in
  std::unordered_map<std::string, std::optional<std::string>> textsFound_;

  // Start-up.
  void initFun2();
  void loadLanguageTables();
  void showRateState();
  void hideStopPanel();
  void closePanelForCompletion();
  void wireRateAndMore();
  void detachActivation();

  std::array<int, kLevels + 1> tIds_{};
  void exposeFields();
};

// The document object of the running game. Throws std::logic_error when there is none.
Mainclass& mainclass();
// The same, or nullptr when no document object exists (clips built outside a game).
Mainclass* findMainclass();

}  // namespace shell
