#include "levels/level8/own_clips.h"

#include "levels/level8/clock_puzzle.h"
#include "levels/level8/tile_puzzle.h"
#include "levels/level8/timing_game.h"

namespace levels::level8 {

void registerOwnClips(plat::Library& library) {
  library.registerClass<TimingGame>("gsezb_2163");
  for (const BlinkerSetup& b : blinkers())
    library.registerClass(b.symbol, [&b] { return std::make_shared<Blinker>(b); });
  library.registerClass<TilePuzzle>("boardpuz");
  library.registerClass<ClockPuzzle>("clockpuz");
}

}  // namespace levels::level8
