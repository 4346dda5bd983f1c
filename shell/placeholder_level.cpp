#include "shell/placeholder_level.h"

#include <string>

#include "platform/runtime.h"
#include "shell/mainclass.h"

namespace shell {

using plat::EventType;

namespace {

constexpr int kDoorStepMs = 300;
constexpr int kPageChangeMs = 500;

// Returns null after reporting an unknown class, so the constructor skips wiring that piece and
// still builds the rest of the scene.
plat::Clip* addPiece(plat::Clip& scene, const char* cls, const char* name, double x, double y) {
  plat::ClipPtr piece = plat::rt().library().create(cls);
  if (!piece) {
    plat::rt().error("the stand-in level has no class '" + std::string(cls) + "'");
    return nullptr;
  }
  piece->setName(name);
  piece->x = x, piece->y = y;
  return scene.addChild(std::move(piece));
}

}  // namespace

PlaceholderLevel::PlaceholderLevel(int n) : level(n) {
  expose("level", &level);
  expose("started", &started);
  expose("finished", &finished);
  if (plat::Clip* caption = addPiece(*this, "sh_PlaceholderCaption", "caption", 340, 120))
    caption->setText("level " + std::to_string(n) + " (stand-in)");
  if (plat::Clip* button = addPiece(*this, "sh_PlaceholderFinish", "finish", 540, 620)) {
    button->buttonMode = true;
    button->on(EventType::Tap, "finish", [this](plat::Event&) { finish(); });
  }
  if (plat::Clip* door = addPiece(*this, "sh_PlaceholderDoor", "door", 900, 280)) {
    door->buttonMode = true;
    door->on(EventType::Tap, "openDoor", [this](plat::Event&) { openDoor(); });
  }
  onState(1, [this] { firstViewEntry(); });
}

void PlaceholderLevel::firstViewEntry() {
  if (started) return;
  started = true;
  Mainclass& shell = mainclass();
  if (plat::Clip* cover = shell.ophide()) cover->visible = false;
  shell.startLevelInterval(level);
}

// The door moves on one state every 300 ms once tapped; its last state ends the level.
void PlaceholderLevel::openDoor() {
  plat::Clip* door = child("door");
  // Only a door at rest in state 1 starts moving, so a second tap cannot start a second chain of
  // delays.
  if (!door || door->currentState() != 1 || finished) return;
  door->gotoAndStop(2);
  plat::rt().clock().delay(kDoorStepMs, this, [this] { stepDoor(); });
}

void PlaceholderLevel::stepDoor() {
  plat::Clip* door = child("door");
  if (!door) return;
  // With four states, the tap shows state 2, 300 ms later comes 3, and at 600 ms comes 4, which
  // ends the level.
  door->nextState();
  if (door->currentState() == door->totalStates())
    finish();
  else
    plat::rt().clock().delay(kDoorStepMs, this, [this] { stepDoor(); });
}

void PlaceholderLevel::finish() {
  if (finished) return;
  finished = true;
  Mainclass& shell = mainclass();
  if (plat::Clip* options = shell.options()) options->visible = false;
  if (level != Mainclass::kLevels) shell.incFunc();
  shell.scoreFunc(level);
  // Unbound on purpose, as a level's own delays are: the shell decides whether it still counts.
  plat::Handle<plat::Clip> self(this);
  const char* page = level == Mainclass::kLevels ? "scorepage" : "escapepage";
  plat::rt().clock().delay(kPageChangeMs, plat::unbound, [self, page] {
    if (Mainclass* shell = findMainclass()) shell->pageFromLevel(self.get(), page);
  });
}

void registerPlaceholderLevels(plat::Library& library) {
  // The lambda copies n, so level3 still builds a level 3 after the loop has ended.
  for (int n = 1; n <= Mainclass::kLevels; ++n)
    library.registerClass("level" + std::to_string(n),
                          [n] { return std::make_shared<PlaceholderLevel>(n); });
}

}  // namespace shell
