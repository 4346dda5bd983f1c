#pragma once
// The more-games panel: a list of the maker's other games behind a window, moved 162 a step
// by two pulsing arrows; each entry opens that game's store page.
#include <string>
#include <vector>

#include "platform/clip.h"

namespace shell {

class GamesPanel : public plat::Clip {
 public:
  GamesPanel();

  bool movePanVar = false;             // a list move is running
  std::vector<std::string> linkArray;  // entry 0 empty, 1 to 17 the store pages

  void upFun();
  void downFun();
  void endPanFun() { movePanVar = false; }
  void linkAddFun(plat::Event& ev);
  void closeBtnFun();

 private:
  void setUp();
  void moveList(double toY);
};

}  // namespace shell
