#pragma once
// The mirror of eight toggles (`r4_1761`): each tap flips a toggle; taps on the odd toggles in
// their order count as steps and set the level's step flags, which outlast the clip. 300 ms
// after every tap the mirror tests the whole picture, and once it is right (the steps counted
// exactly once each, the odd toggles flipped, the even ones not, the clue item inspected) it
// is solved: the clue item leaves the bar and the mirror opens on its pickup.
#include <memory>
#include <string>
#include <vector>

#include "levels/template_a/scene_tables.h"
#include "platform/clip.h"

namespace levels::template_a {

struct MirrorSetup {
  std::string className;
  int toggles = 8;
  std::vector<std::pair<int, std::string>> steps;  // toggle and the flag its step sets
  Conditions needs;
  std::string solvedFlag;
  int removes = 0;
  int openState = 3;
  std::string pickup;  // armed on the open state
};

class MirrorPuzzle : public plat::Clip {
 public:
  static constexpr int kTestMs = 300;

  explicit MirrorPuzzle(const MirrorSetup& setup);
  int countlamp() const { return state_->countlamp; }

 private:
  // What the test reads, kept by the pending tests so that a test after the view was left
  // judges the mirror as the player left it.
  struct Picture {
    std::vector<int> toggles;  // state of toggle n at index n
    int countlamp = 0;
  };
  void armToggles();
  void flip(int toggle);  // `sfunc`
  static void test(const MirrorSetup& setup, const Picture& picture, SceneA& scene,
                   plat::Clip* mirror, const std::string& path);  // `func`
  const MirrorSetup& setup_;
  std::shared_ptr<Picture> state_ = std::make_shared<Picture>();
};

}  // namespace levels::template_a
