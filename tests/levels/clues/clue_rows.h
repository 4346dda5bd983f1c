#pragma once
// The rows of the clue table: for every puzzle of every level, where a player who sees only the
// window finds its answer or rule, and for every place that takes an item, the mark the place
// and its item share. One header a level holds that level's rows; the table test reads them all.

#include <string>
#include <vector>

namespace clues {

// A puzzle and the clue that gives it away.
struct PuzzleClue {
  std::string puzzle;  // the puzzle as the level's tables name it (a dial class, "keyboard", ...)
  std::string view;    // the view or item panel where the clue is drawn ("zoom12", "panel4")
  std::string clip;    // path inside that view of what carries the clue (a placed text, a clip)
  std::string shows;   // what the clue reads, in the form the puzzle's pieces show it
  // Further clips of the same view that carry the rest of the clue, read after `clip` in this
  // order (a code spread over three lamps).
  std::vector<std::string> more = {};
  // A clue that changes as the puzzle goes on (an arrow over the box that takes the next ball):
  // the clip of the view whose state is the puzzle's step, and the steps at which the clue is
  // read, in order; `shows` is then what it reads at each of them, one after the other.
  std::string stepsBy = {};
  std::vector<int> atSteps = {};
  // Pictures read by what they draw: a tick reads "tick", a cross "cross".
  bool glyphs = false;
  // A clue that points: it reads the paths of these clips of `clip` that an arrow of it stands
  // over, left to right.
  std::vector<std::string> pointsAt = {};
};

// A place that takes an item, and the item it takes.
struct PlaceMark {
  std::string view;   // the view the place lies in
  std::string place;  // the place's path inside the view
  int item = 0;       // the item's number
  // The clip of the view that shows the place's mark (a picture beside a slot); empty: the
  // place itself shows it.
  std::string mark = {};
};

struct LevelClues {
  std::vector<PuzzleClue> puzzles;
  std::vector<PlaceMark> places;
};

}  // namespace clues
