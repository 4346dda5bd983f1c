// The background music and the application's activate and deactivate events.
#include "platform/runtime.h"
#include "shell/mainclass.h"

namespace shell {

namespace {
constexpr int kLoopForever = 2147483647;
}  // namespace

void Mainclass::startMusic() {
  bgSoundChannel = plat::rt().sound().play("bgSound", 0, kLoopForever);
}

void Mainclass::stopAllSound() {
  plat::rt().sound().stopAll();
}

void Mainclass::muteMusic() {
  pauseSoundVar = true;
  stopAllSound();
  soundVar = true;
}

void Mainclass::unmuteMusic() {
  pauseSoundVar = false;
  // The shell's own toggle may have started the track meanwhile: one copy only.
  stopAllSound();
  startMusic();
  soundVar = false;
}

// A mute chosen in the options panel sets pauseSoundVar, so coming back leaves a muted game
// silent.
void Mainclass::onActivate() {
  if (!pauseSoundVar) startMusic();
  gamePauseVar = false;
}

void Mainclass::onDeactivate() {
  stopAllSound();
  gamePauseVar = true;
}

// The name must match the one enterTitlePage registers under; the destructor calls this because
// those handlers capture the object.
void Mainclass::detachActivation() {
  auto& life = plat::rt().lifecycle();
  life.offActivate("Mainclass");
  life.offDeactivate("Mainclass");
}

}  // namespace shell
