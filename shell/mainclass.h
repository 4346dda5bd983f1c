#pragma once
// The document object: the root of the display tree, alive for the whole run. Its main
// timeline's labelled states are the game's pages. Level scenes reach it as root() or through
// shell::mainclass(), and use only the members in the "offered to level scenes" block.
#include <string>
#include <string_view>

#include "platform/clip.h"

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
  // Stores in tIdN a new repeating 1000 ms interval on timerFuncN.
  void startLevelInterval(int level);
  void timerFunc(int level);  // timerFunc1 .. timerFunc8
  void scoreFunc(int level);  // scoreFunc1 .. scoreFunc8
  void incFunc();
  void final_refresh();
  void interAdFun();
  // Starts bgmObj from 0 ms looped 2147483647 times; the channel goes to bgSoundChannel.
  void startMusic();
  void stopAllSound();

  // Page change by label ("playPage", "levelpage", "addlevel", "escapepage", "scorepage",
  // "compage").
  void gotoPage(std::string_view label);
  // A level scene's own page change at its end: done only while that scene is still the
  // hosted bgClip on the game page, so a discarded scene's late delay changes nothing.
  void pageFromLevel(const plat::Clip* scene, std::string_view label);

 private:
  struct Impl;
  Impl* impl_ = nullptr;
};

// The document object of the running game.
Mainclass& mainclass();

}  // namespace shell
