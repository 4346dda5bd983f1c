#pragma once
// A stand-in level scene for the shell's own tests, registered as level1 .. level8 in place of
// the real levels. It behaves toward the shell as a real level does: at its first view entry it
// hides the options cover and starts its level's one-second interval; `finish` runs the level's
// exit at once, and `door`, once tapped, steps to its last state 300 ms a state first, like an exit
// door.
#include <string>

#include "platform/clip.h"
#include "platform/library.h"
#include "platform/runtime.h"
#include "shell/mainclass.h"

namespace shelltest {

class PlaceholderLevel : public plat::Clip {
 public:
  explicit PlaceholderLevel(int level);

  int level;
  bool started = false;   // the first view entry has run
  bool finished = false;  // the exit has run

  // The end of the level: options hidden, incFunc (not after level 8), the score, and 500 ms
  // later the next page.
  void finish();

 private:
  void firstViewEntry();
  void openDoor();
  void stepDoor();
};

// Registers level1 .. level8 as stand-ins.
void registerPlaceholderLevels(plat::Library& library);

using plat::EventType;

namespace standin {

inline constexpr int kDoorStepMs = 300;
inline constexpr int kPageChangeMs = 500;

inline plat::Clip* addPiece(plat::Clip& scene, const char* cls, const char* name, double x,
                            double y) {
  plat::ClipPtr piece = plat::rt().library().create(cls);
  if (!piece) {
    plat::rt().error("the stand-in level has no class '" + std::string(cls) + "'");
    return nullptr;
  }
  piece->setName(name);
  piece->x = x, piece->y = y;
  return scene.addChild(std::move(piece));
}

}  // namespace standin

inline PlaceholderLevel::PlaceholderLevel(int n) : level(n) {
  expose("level", &level);
  expose("started", &started);
  expose("finished", &finished);
  if (plat::Clip* caption = standin::addPiece(*this, "sh_PlaceholderCaption", "caption", 340, 120))
    caption->setText("level " + std::to_string(n) + " (stand-in)");
  if (plat::Clip* button = standin::addPiece(*this, "sh_PlaceholderFinish", "finish", 540, 620)) {
    button->buttonMode = true;
    button->on(plat::EventType::Tap, "finish", [this](plat::Event&) { finish(); });
  }
  if (plat::Clip* door = standin::addPiece(*this, "sh_PlaceholderDoor", "door", 900, 280)) {
    door->buttonMode = true;
    door->on(plat::EventType::Tap, "openDoor", [this](plat::Event&) { openDoor(); });
  }
  onState(1, [this] { firstViewEntry(); });
}

inline void PlaceholderLevel::firstViewEntry() {
  if (started) return;
  started = true;
  shell::Mainclass& doc = shell::mainclass();
  if (plat::Clip* cover = doc.ophide()) cover->visible = false;
  doc.startLevelInterval(level);
}

// The door moves on one state every 300 ms once tapped; its last state ends the level.
inline void PlaceholderLevel::openDoor() {
  plat::Clip* door = child("door");
  if (!door || door->currentState() != 1 || finished) return;
  door->gotoAndStop(2);
  plat::rt().clock().delay(standin::kDoorStepMs, this, [this] { stepDoor(); });
}

inline void PlaceholderLevel::stepDoor() {
  plat::Clip* door = child("door");
  if (!door) return;
  door->nextState();
  if (door->currentState() == door->totalStates())
    finish();
  else
    plat::rt().clock().delay(standin::kDoorStepMs, this, [this] { stepDoor(); });
}

inline void PlaceholderLevel::finish() {
  if (finished) return;
  finished = true;
  shell::Mainclass& doc = shell::mainclass();
  if (plat::Clip* options = doc.options()) options->visible = false;
  if (level != shell::Mainclass::kLevels) doc.incFunc();
  doc.scoreFunc(level);
  // Unbound on purpose, as a level's own delays are: the shell decides whether it still counts.
  plat::Handle<plat::Clip> self(this);
  const char* page = level == shell::Mainclass::kLevels ? "scorepage" : "escapepage";
  plat::rt().clock().delay(standin::kPageChangeMs, plat::unbound, [self, page] {
    if (shell::Mainclass* shell = shell::findMainclass()) shell->pageFromLevel(self.get(), page);
  });
}

inline void registerPlaceholderLevels(plat::Library& library) {
  for (int n = 1; n <= shell::Mainclass::kLevels; ++n)
    library.registerClass("level" + std::to_string(n),
                          [n] { return std::make_shared<PlaceholderLevel>(n); });
}

}  // namespace shelltest
