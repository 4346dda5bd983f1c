#pragma once
// What a clue shows the player at this moment: the texts and the looks' symbols of a clip and
// of every clip below it that can be seen (and lamps, lit or dark), read in lines from the top and
// each line from the left, and split into words at spaces and signs (so "3 . 3 . 2" reads 3, 3, 2).
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <string>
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

  std::vector<std::string> read(const plat::Clip& clue) {
    std::vector<Piece> pieces;
    collect(clue, pieces);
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

 private:
  struct Piece {
    plat::Rect at;
    std::string text;
  };

  // A lamp that shows no text or symbol, nor anything below it that does, reads "lit" or "dark".
  void collect(const plat::Clip& c, std::vector<Piece>& pieces) {
    if (!c.visible || c.alpha <= 0) return;
    const looks::Look* look = lookOf(c);
    const std::string* symbol = look ? looks::atState(look->symbol, c.currentState()) : nullptr;
    std::string shown = c.textField ? c.text() : symbol ? *symbol : "";
    const std::size_t before = pieces.size();
    plat::Rect at = game::visibleArea(c, display_);
    if (!shown.empty() && !at.empty()) pieces.push_back({at, shown});
    for (const auto& child : c.children()) collect(*child, pieces);
    std::optional<bool> lit = look ? looks::litAt(*look, c.currentState()) : std::nullopt;
    if (lit && pieces.size() == before && !at.empty())
      pieces.push_back({at, *lit ? "lit" : "dark"});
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
};

inline Sighting sight(plat::Clip& scene, const PuzzleClue& row, ClueReader& reader) {
  Sighting s;
  plat::Clip* root = viewRoot(scene, row.view, reader);
  if (!root) return s;
  s.viewShown = true;
  std::vector<std::string> paths = {row.clip};
  paths.insert(paths.end(), row.more.begin(), row.more.end());
  std::vector<std::string> words;
  for (const std::string& path : paths) {
    plat::Clip* part = root->find(path);
    if (!part || !reader.wholeInSight(*part)) return s;
    s.parts.push_back(part);
    for (auto& w : reader.read(*part)) words.push_back(w);
  }
  s.words = std::move(words);
  return s;
}

}  // namespace clues
