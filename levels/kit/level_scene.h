#pragma once
// The shell's side of a level scene, shared by both scene templates: the level's interval at
// its first start, the shell's overlay `ophide`, adverts, the level's end with its delayed page
// change, and the one way a level looks up a clip by path and reports what it cannot find.
#include <string>
#include <string_view>
#include <vector>

#include "levels/kit/flag_store.h"
#include "platform/clip.h"

namespace levels::kit {

// How a level ends: whether it unlocks the next level (the shell's incFunc), the page it
// leads to and how long after its exit.
struct LevelEnd {
  bool unlocksNext = true;
  std::string page = "escapepage";
  int pageDelayMs = 500;
};

class LevelScene : public plat::Clip {
 public:
  // `level` is the scene's class ("level3"), named in every message; `number` picks the shell's
  // interval, timer and score of the level. `end` must outlive the scene.
  LevelScene(std::string level, int number, const LevelEnd& end);

  const std::string& levelName() const { return level_; }
  int levelNumber() const { return number_; }

  bool gamestart = false;  // the first start has run
  // The first start's share of the shell: the level's interval, once per scene. Returns false
  // when the scene has started before.
  bool startLevel();
  void showOphide(bool shown);
  void askForAdvert();  // the shell's interAdFun
  // The exit: the shell's options button hidden, the level unlocked and scored, and the page
  // changes later (tweeningFuncN).
  void endLevel();
  // The page change of the end, bound to the scene: a level that has been left never changes
  // the page.
  void changePageLater();

  // The clip at a dot path below `base` (`base` itself for ""), or nullptr after an error that
  // names the scene's view, the part not found and where the search stopped.
  plat::Clip* clipAt(plat::Clip& base, std::string_view path);
  // An error naming the level.
  void report(const std::string& problem) const;

 private:
  std::string level_;
  int number_ = 0;
  const LevelEnd& end_;
};

// The level scene of type T that holds `clip` (the clip itself or an ancestor), or nullptr.
template <class T>
T* sceneAbove(plat::Clip* clip) {
  for (plat::Clip* c = clip; c; c = c->parent())
    if (auto* scene = dynamic_cast<T*>(c)) return scene;
  return nullptr;
}

// Makes a scene's flags readable as its fields, as if each were exposed by name at this point:
// a field exposed before under a flag's name gives way to the flag, one exposed after wins.
// The flags are answered from the store, not registered one by one. `flags` lives as long as
// the scene.
void exposeFlags(plat::Clip& scene, const FlagStore& flags);

// Every problem reported as an error of the running game (nothing without one).
void reportProblems(const std::vector<std::string>& problems);

}  // namespace levels::kit
