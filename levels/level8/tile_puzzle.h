#pragma once
// The tile puzzle boardpuz, on the notice board once the four papers are up: eighteen tiles
// g1 to g18 start reversed (gK shows piece 19 - K); two taps swap two tiles. When every tile
// gK shows piece K the tiles are disarmed, an advert is asked for and, 300 ms later, open1 is
// set and the board shows its state 6.
#include "platform/clip.h"

namespace levels::level8 {

class TilePuzzle : public plat::Clip {
 public:
  static constexpr int kTiles = 18;
  static constexpr int kSolvedMs = 300;
  TilePuzzle();
  plat::Clip* tile(int k) const;
  bool solved() const { return solved_; }

 protected:
  void addedToStage() override;

 private:
  void tap(int k);
  bool inOrder() const;
  void disarm();

  int taps_ = 0;        // 0 or 1: taps of the swap under way
  int first_ = 0;       // the first tile of the swap
  int firstState_ = 0;  // the piece it showed then
  bool solved_ = false;
};

}  // namespace levels::level8
