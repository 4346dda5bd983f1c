// Level seven's four dial puzzles. Every piece starts at its state 1.
#include <vector>

#include "levels/level7/ball_clips.h"
#include "levels/level7/level7.h"

namespace levels::level7 {

using namespace template_b;

std::vector<DialSetup> dials() {
  return {
      // Inside item 5's panel, on every view; the second and fourth dials may be swapped.
      // Solved, the lid beside it shows item 8.
      {.className = "addpuz",
       .view = "",
       .stem = "g",
       .states = 11,
       .solutions = {{3, 5, 3, 4}, {3, 4, 3, 5}},
       .needs = {},
       .onSolved = {onScene({toState("panel3.stobj5", 2)})}},
      // Beside the coloured balls, once key1 has been turned.
      {.className = "colorballpuz",
       .view = "zoom18",
       .stem = "g",
       .states = 15,
       .solutions = {std::vector<int>(kSolvedColours.begin(), kSolvedColours.end())},
       .needs = {"open25"},
       .onSolved = {setFlag("open20"), onScene({toState("ball", 2)})}},
      // The red rack's lock, once the stage up close has shown its clues.
      {.className = "redpuz",
       .view = "zoom17",
       .stem = "g",
       .states = 11,
       .solutions = {{3, 9, 5, 6}},
       .needs = {"open6"},
       .onSolved = {setFlag("open7"), view("zoom16")}},
      // The cupboard's lock, once item 7's panel has been opened; item 7 is then spent.
      {.className = "woodpuz",
       .view = "zoom13",
       .stem = "g",
       .states = 4,
       .solutions = {{4, 2, 1, 3}},
       .needs = {"open5"},
       .onSolved = {setFlag("open10"), removeClue("freefun2"), view("zoom12")}},
  };
}

}  // namespace levels::level7
