#pragma once
// What a clue shows the player at this moment: the texts and the looks' symbols of a clip and
// of every clip below it that can be seen (and lamps, lit or dark), read in lines from the top and
// each line from the left, and split into words at spaces and signs (so "3 . 3 . 2" reads 3, 3, 2).
// A clue read over the steps of its puzzle is whole once every step has been read.
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game/screen_area.h"
#include "frontend/looks/look.h"
#include "platform/clip.h"
#include "tests/levels/clues/clue_rows.h"

namespace clues {

// Whether the player can see the clip: it and every clip above it shown and not transparent.
inline bool seenByPlayer(const plat::Clip& clip) {
  for (const plat::Clip* c = &clip; c; c = c->parent())
    if (!c->visible || c->alpha <= 0) return false;
  return true;
}

// Words of a text, lower case, split at ASCII spaces and signs; other characters stay in words.
inline std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char ch : text) {
    auto u = static_cast<unsigned char>(ch);
    if (u >= 0x80 || std::isalnum(u)) {
      word += static_cast<char>(u < 0x80 ? std::tolower(u) : u);
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

class ClueReader {
 public:
  explicit ClueReader(plat::Rect display) : display_(display) {}

  // Whether the whole clip lies on the display where the player can see it.
  bool wholeInSight(const plat::Clip& clip) const {
    if (!seenByPlayer(clip)) return false;
    plat::Rect bounds = clip.boundsIn(nullptr), seen = game::visibleArea(clip, display_);
    return !bounds.empty() && seen.w >= bounds.w - 0.5 && seen.h >= bounds.h - 0.5;
  }

  // With `glyphs`, a picture that shows no text or symbol but a tick or a cross reads so.
  std::vector<std::string> read(const plat::Clip& clue, bool glyphs = false) {
    std::vector<Piece> pieces;
    collect(clue, pieces, glyphs);
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.at.y < b.at.y; });
    // A piece whose middle lies within a line's height joins that line.
    std::vector<std::vector<Piece>> lines;
    double lineBottom = 0;
    for (const Piece& p : pieces) {
      if (lines.empty() || p.at.centre().y >= lineBottom) {
        lines.emplace_back();
        lineBottom = p.at.y + p.at.h;
      }
      lines.back().push_back(p);
      lineBottom = std::max(lineBottom, p.at.y + p.at.h);
    }
    std::vector<std::string> words;
    for (auto& line : lines) {
      std::sort(line.begin(), line.end(),
                [](const Piece& a, const Piece& b) { return a.at.x < b.at.x; });
      for (const Piece& p : line)
        for (auto& w : wordsOf(p.text)) words.push_back(w);
    }
    return words;
  }

  // The paths of `boxes` (clips below `clue`, each whole in sight) that an arrow of `clue` in
  // sight points down at, from the left.
  std::vector<std::string> pointedAt(const plat::Clip& clue,
                                     const std::vector<std::string>& boxes) {
    std::vector<plat::Rect> arrows;
    collectArrows(clue, arrows);
    std::vector<std::pair<double, std::string>> hits;
    for (const std::string& path : boxes) {
      const plat::Clip* box = clue.find(path);
      if (!box || !wholeInSight(*box)) continue;
      const plat::Rect b = game::visibleArea(*box, display_);
      for (const plat::Rect& a : arrows) {
        const double x = a.centre().x;
        if (x >= b.x && x <= b.x + b.w && a.y + a.h <= b.y + 0.5) {
          hits.emplace_back(b.x, path);
          break;
        }
      }
    }
    std::sort(hits.begin(), hits.end());
    std::vector<std::string> words;
    for (const auto& [x, path] : hits)
      for (auto& w : wordsOf(path)) words.push_back(w);
    return words;
  }

 private:
  struct Piece {
    plat::Rect at;
    std::string text;
  };

  // A lamp that shows no text or symbol, nor anything below it that does, reads "lit" or "dark".
  void collect(const plat::Clip& c, std::vector<Piece>& pieces, bool glyphs) {
    if (!c.visible || c.alpha <= 0) return;
    const looks::Look* look = lookOf(c);
    const std::string* symbol = look ? looks::atState(look->symbol, c.currentState()) : nullptr;
    std::string shown = c.textField ? c.text() : symbol ? *symbol : "";
    if (shown.empty() && glyphs && look) shown = glyphWord(*look, c.currentState());
    const std::size_t before = pieces.size();
    plat::Rect at = game::visibleArea(c, display_);
    if (!shown.empty() && !at.empty()) pieces.push_back({at, shown});
    for (const auto& child : c.children()) collect(*child, pieces, glyphs);
    std::optional<bool> lit = look ? looks::litAt(*look, c.currentState()) : std::nullopt;
    if (lit && pieces.size() == before && !at.empty())
      pieces.push_back({at, *lit ? "lit" : "dark"});
  }

  static std::string glyphWord(const looks::Look& look, int state) {
    const looks::Glyph* glyph = looks::atState(look.glyph, state);
    if (glyph && *glyph == looks::Glyph::Tick) return "tick";
    if (glyph && *glyph == looks::Glyph::Cross) return "cross";
    return "";
  }

  void collectArrows(const plat::Clip& c, std::vector<plat::Rect>& arrows) {
    if (!c.visible || c.alpha <= 0) return;
    const looks::Look* look = lookOf(c);
    const looks::Glyph* glyph = look ? looks::atState(look->glyph, c.currentState()) : nullptr;
    const plat::Rect at = game::visibleArea(c, display_);
    if (glyph && *glyph == looks::Glyph::ArrowDown && !at.empty()) arrows.push_back(at);
    for (const auto& child : c.children()) collectArrows(*child, arrows);
  }

  const looks::Look* lookOf(const plat::Clip& c) {
    const plat::ClipClass* cls = c.clipClass();
    if (!cls || cls->look.empty()) return nullptr;
    auto [it, fresh] = looks_.try_emplace(cls->name);
    if (fresh) it->second = std::make_unique<looks::Look>(looks::parseLook(cls->look));
    return it->second.get();
  }

  plat::Rect display_;
  std::map<std::string, std::unique_ptr<looks::Look>> looks_;
};

// Where a clue's clip paths start while its view is shown: the scene on one of its own views,
// an item panel while the whole panel is in sight; null while the view is not shown.
inline plat::Clip* viewRoot(plat::Clip& scene, const std::string& view, const ClueReader& reader) {
  if (scene.clipClass() && scene.clipClass()->stateOf(view))
    return scene.currentLabel() == view ? &scene : nullptr;
  plat::Clip* panel = scene.find(view);
  return panel && reader.wholeInSight(*panel) ? panel : nullptr;
}

// What a row's clue shows now: nothing while its view is not shown, no words while a part of it
// is not in sight, else the words of its parts in order.
struct Sighting {
  bool viewShown = false;
  std::optional<std::vector<std::string>> words;
  std::vector<plat::Clip*> parts;
  std::optional<int> step;  // the state of the row's stepping clip, where it has one in sight
};

inline Sighting sight(plat::Clip& scene, const PuzzleClue& row, ClueReader& reader) {
  Sighting s;
  plat::Clip* root = viewRoot(scene, row.view, reader);
  if (!root) return s;
  s.viewShown = true;
  std::vector<std::string> paths = {row.clip};
  paths.insert(paths.end(), row.more.begin(), row.more.end());
  if (!row.stepsBy.empty()) {
    plat::Clip* stepping = root->find(row.stepsBy);
    if (!stepping || !reader.wholeInSight(*stepping)) return s;
    s.step = stepping->currentState();
  }
  std::vector<std::string> words;
  for (const std::string& path : paths) {
    plat::Clip* part = root->find(path);
    if (!part || !reader.wholeInSight(*part)) return s;
    s.parts.push_back(part);
    const std::vector<std::string> read = row.pointsAt.empty()
                                              ? reader.read(*part, row.glyphs)
                                              : reader.pointedAt(*part, row.pointsAt);
    words.insert(words.end(), read.begin(), read.end());
  }
  s.words = std::move(words);
  return s;
}

// What a row's clue has shown so far. A clue of one look is whole as soon as it is read; a clue
// read over steps keeps what each of its steps read the first time it was in sight, and is whole
// once every step has been read.
class ClueProgress {
 public:
  explicit ClueProgress(const PuzzleClue& row) : row_(&row) {}

  // Takes what the clue shows now; returns the words of the whole clue once it has been read.
  std::optional<std::vector<std::string>> take(const Sighting& seen) {
    if (row_->atSteps.empty()) return seen.words;
    const bool listed = seen.step && std::find(row_->atSteps.begin(), row_->atSteps.end(),
                                               *seen.step) != row_->atSteps.end();
    if (seen.words && listed) read_.try_emplace(*seen.step, *seen.words);
    if (read_.size() < row_->atSteps.size()) return std::nullopt;
    std::vector<std::string> words;
    for (int step : row_->atSteps)
      words.insert(words.end(), read_[step].begin(), read_[step].end());
    return words;
  }

 private:
  const PuzzleClue* row_;
  std::map<int, std::vector<std::string>> read_;
};

}  // namespace clues
