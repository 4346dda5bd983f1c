#pragma once
// Everything a level asks of the shell, in one place. Each call only forwards to the shell's
// own operation, and does nothing when no document object exists (a scene built on its own,
// as unit tests do).
#include <string_view>

#include "platform/clip.h"

namespace levels::kit::shell_port {

void showOphide(bool shown);
// The shell's one-second interval of the level (tIdN on timerFuncN), started or stopped.
void startLevelInterval(int level);
void stopLevelInterval(int level);
void interAdFun();
void hideOptions();
void incFunc();
void scoreFunc(int level);
// The page change at a level's end, done only while `scene` is still the hosted level.
void pageFromLevel(const plat::Clip* scene, std::string_view page);
void gotoPage(std::string_view page);
// The level's own sound button: the music off (pauseSoundVar, soundVar set) or on again.
void muteMusic();
void unmuteMusic();
void stopAllSound();

}  // namespace levels::kit::shell_port
