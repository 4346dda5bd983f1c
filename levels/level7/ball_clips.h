#pragma once
// The solved colour order of level seven's coloured balls g1 .. g15: what the clip `ball` shows
// once the colour-ball puzzle is solved, and that puzzle's solution.
#include <array>

namespace levels::level7 {

inline constexpr std::array<int, 15> kSolvedColours = {1,  3,  5,  4,  14, 9,  6, 2,
                                                       12, 13, 15, 11, 8,  10, 7};

}  // namespace levels::level7
