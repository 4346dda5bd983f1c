#pragma once
// Every puzzle a level's tables hold, with what a clue to it must read: the answer worked out
// from the tables themselves (a dial's accepted solution in the form its pieces show it, the
// keyboard's word, the mirror's order of steps), never copied from a clue.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/looks/look.h"
#include "levels/level1/level1.h"
#include "levels/level2/code_lock.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "levels/level6/level6.h"
#include "levels/level7/ball_counter.h"
#include "levels/level7/lamp_puzzle.h"
#include "levels/level7/level7.h"
#include "levels/level8/level8.h"
#include "levels/level8/timing_game.h"
#include "levels/template_a/keyboard_puzzle.h"
#include "platform/library.h"
#include "tests/levels/clues/clue_reading.h"

namespace clues {

struct TablePuzzle {
  std::string name;  // the puzzle's class, or "keyboard" and "mirror"
  // The flag its solution sets; empty: the puzzle's own clip tells (a dial puzzle's solved()).
  std::string solvedFlag;
  // What a clue may read, word by word as a clue is read: one list for each accepted answer.
  std::vector<std::vector<std::string>> answers;
};

// Faces or letters as a clue that shows them reads.
inline std::vector<std::string> asRead(const std::vector<std::string>& shown) {
  std::string text;
  for (const auto& s : shown) text += s + " ";
  return wordsOf(text);
}

// What piece `piece` of a puzzle class shows at each state: its look's symbol, or the state's
// number where its look draws none.
class PieceFaces {
 public:
  explicit PieceFaces(const plat::Library& library) : library_(library) {}
  const plat::Library& library() const { return library_; }

  std::string at(const std::string& puzzleClass, const std::string& piece, int state) {
    const looks::Look* look = lookOf(puzzleClass, piece);
    const std::string* symbol = look ? looks::atState(look->symbol, state) : nullptr;
    return symbol ? *symbol : std::to_string(state);
  }
  std::vector<std::string> row(const std::string& puzzleClass, const std::string& stem,
                               const std::vector<int>& states) {
    std::vector<std::string> words;
    for (std::size_t k = 0; k < states.size(); ++k)
      words.push_back(at(puzzleClass, stem + std::to_string(k + 1), states[k]));
    return words;
  }

 private:
  const looks::Look* lookOf(const std::string& puzzleClass, const std::string& piece) {
    const plat::ClipClass* cls = library_.clipClass(puzzleClass);
    if (!cls) return nullptr;
    for (const plat::Placement& p : cls->children) {
      if (p.name != piece) continue;
      auto [it, fresh] = looks_.try_emplace(p.className);
      if (fresh) {
        const plat::ClipClass* pieceClass = library_.clipClass(p.className);
        if (pieceClass && !pieceClass->look.empty())
          it->second = std::make_unique<looks::Look>(looks::parseLook(pieceClass->look));
      }
      return it->second.get();
    }
    return nullptr;
  }

  const plat::Library& library_;
  std::map<std::string, std::unique_ptr<looks::Look>> looks_;
};

inline std::vector<TablePuzzle> puzzlesOf(const levels::template_a::LevelTables& t,
                                          PieceFaces& faces) {
  std::vector<TablePuzzle> out;
  for (const auto& d : t.dials)
    out.push_back({d.className, d.solvedFlag, {asRead(faces.row(d.className, "s", d.solution))}});
  for (const auto& d : t.orderedDials) {
    std::vector<std::string> turns;
    for (int state : d.sequence) turns.push_back(faces.at(d.className, "s1", state));
    out.push_back({d.className, d.solvedFlag, {asRead(turns)}});
  }
  for (const auto& k : t.keyboards) {
    std::string word;
    for (int key : k.sequence) word += levels::template_a::KeyboardPuzzle::typed(key);
    out.push_back({"keyboard", k.solvedFlag, {asRead({word})}});
  }
  for (const auto& m : t.mirrors) {
    // The toggles to flip, in the order their steps count.
    std::vector<std::string> order;
    for (const auto& [toggle, flag] : m.steps) order.push_back(std::to_string(toggle));
    out.push_back({"mirror", m.solvedFlag, {order}});
  }
  return out;
}

inline std::vector<TablePuzzle> puzzlesOf(const levels::template_b::LevelTables& t,
                                          PieceFaces& faces) {
  std::vector<TablePuzzle> out;
  for (const auto& d : t.dials) {
    TablePuzzle p{d.className, "", {}};
    for (const auto& a : d.onSolved)
      if (a.what == levels::template_b::Do::SetFlag && p.solvedFlag.empty()) p.solvedFlag = a.path;
    for (const auto& solution : d.solutions)
      p.answers.push_back(asRead(faces.row(d.className, d.stem, solution)));
    out.push_back(std::move(p));
  }
  return out;
}

// The timing game's rule at each of its steps: the step of all, then the lamp to tap with a tick
// and the other with a cross. The lamp to tap is the button whose run goes on to a later rest; the
// other's run falls back to the rest it started from.
inline std::vector<std::string> timingRule(const plat::Library& library) {
  using levels::level8::blinkers;
  auto litButton = [&](const levels::level8::BlinkerSetup& b, std::size_t k) {
    const plat::ClipClass* blinker = library.clipClass(b.symbol);
    for (const plat::Placement& p : blinker ? blinker->children : std::vector<plat::Placement>{})
      if (p.name == b.buttons[k])
        if (const plat::ClipClass* button = library.clipClass(p.className);
            button && !button->look.empty())
          return looks::litAt(looks::parseLook(button->look), 1).value_or(false);
    return false;
  };
  std::vector<std::string> words;
  for (std::size_t step = 0; step < blinkers().size(); ++step) {
    const levels::level8::BlinkerSetup& b = blinkers()[step];
    const std::size_t right =
        levels::level8::restAfterRun(b.jumps[1]) > levels::level8::restAfterRun(b.jumps[0]) ? 1 : 0;
    words.push_back(std::to_string(step + 1));
    words.push_back(std::to_string(blinkers().size()));
    words.push_back(litButton(b, right) ? "lit" : "dark");
    words.push_back("tick");
    words.push_back(litButton(b, 1 - right) ? "lit" : "dark");
    words.push_back("cross");
  }
  return words;
}

// The puzzles of level `level` (1 to 8).
inline std::vector<TablePuzzle> levelPuzzles(int level, PieceFaces& faces) {
  switch (level) {
    case 1:
      return puzzlesOf(levels::level1::tables(), faces);
    case 2: {
      std::vector<TablePuzzle> out = puzzlesOf(levels::level2::tables(), faces);
      // The code lock of "s11": its two codes, digit by digit, and the flags they set.
      auto digits = [](std::string code) {
        std::vector<std::string> d;
        for (char c : code) d.push_back(std::string(1, c));
        return d;
      };
      using levels::level2::CodeLock;
      out.push_back({"pass first code", "ph20", {digits(CodeLock::kFirstCode)}});
      out.push_back({"pass second code", "ph22", {digits(CodeLock::kSecondCode)}});
      return out;
    }
    case 3:
      return puzzlesOf(levels::level3::tables(), faces);
    case 4:
      return puzzlesOf(levels::level4::tables(), faces);
    case 5:
      return puzzlesOf(levels::level5::tables(), faces);
    case 6:
      return puzzlesOf(levels::level6::tables(), faces);
    case 7: {
      std::vector<TablePuzzle> out = puzzlesOf(levels::level7::tables(), faces);
      // The lamps of the main view (`lightpuz`), to be lit in an order: its clue shows the four
      // lamps after each right tap, a row a tap. The order is the one the puzzle takes.
      constexpr int kLamps = 4;
      std::vector<int> order;
      for (int count = 0; count < kLamps; ++count)
        for (int lamp = 1; lamp <= kLamps; ++lamp)
          if (levels::level7::lampTap(count, lamp, true).flag) order.push_back(lamp);
      std::vector<std::string> rows;
      for (std::size_t step = 1; step <= order.size(); ++step)
        for (int lamp = 1; lamp <= kLamps; ++lamp) {
          bool lit = std::find(order.begin(), order.begin() + step, lamp) != order.begin() + step;
          rows.push_back(lit ? "lit" : "dark");
        }
      out.push_back({"lightpuz", "open4", {rows}});
      // The ball counter: at each of its states the boxes that take the next ball, as the
      // counter's own windows have them.
      std::vector<std::string> boxes;
      for (int state = 1; state < levels::level7::kCounterDone; ++state)
        for (int t = levels::level7::kFirstCounterTarget; t <= levels::level7::kLastCounterTarget;
             ++t)
          if (levels::level7::inWindow(t, state)) boxes.push_back("hitstobj" + std::to_string(t));
      out.push_back({"ball counter", "open22", {boxes}});
      return out;
    }
    case 8: {
      std::vector<TablePuzzle> out = puzzlesOf(levels::level8::tables(), faces);
      out.push_back({"timing game", "open25", {timingRule(faces.library())}});
      return out;
    }
    default:
      return {};
  }
}

// The mark an item and the place that takes it share: the picture's colour and its symbol.
struct Mark {
  std::optional<std::uint32_t> colour;
  std::string symbol;
  bool operator==(const Mark&) const = default;
};

inline Mark markOf(const plat::ClipClass& cls, int state) {
  Mark m{cls.colour, ""};
  if (!cls.look.empty()) {
    looks::Look look = looks::parseLook(cls.look);
    if (const std::uint32_t* fill = looks::atState(look.fill, state)) m.colour = *fill;
    if (const std::string* symbol = looks::atState(look.symbol, state)) m.symbol = *symbol;
  }
  return m;
}

// The class of item `item`'s bar icon in level `level`: by the first template's icon stem, or
// the icon "stobj" N placed in the second template's bar.
inline const plat::ClipClass* itemIconClass(int level, const plat::Library& library, int item) {
  if (level <= 2) {
    const auto& t = level == 1 ? levels::level1::tables() : levels::level2::tables();
    return library.clipClass(t.iconStem + std::to_string(item));
  }
  const plat::ClipClass* scene = library.clipClass("level" + std::to_string(level));
  if (!scene) return nullptr;
  for (const plat::Placement& bar : scene->children) {
    if (bar.name != "storagedevice") continue;
    const plat::ClipClass* barClass = library.clipClass(bar.className);
    for (const plat::Placement& icon :
         barClass ? barClass->children : std::vector<plat::Placement>{})
      if (icon.name == "stobj" + std::to_string(item)) return library.clipClass(icon.className);
  }
  return nullptr;
}

}  // namespace clues
