#pragma once
// What a level of the second template asks of the shell. Each call does nothing when no
// document object exists (a scene built on its own, as the unit tests do).
#include <string_view>

#include "platform/clip.h"

namespace levels::template_b::shell_calls {

void showOphide(bool shown);
void startLevelInterval(int level);
void interAdFun();
void hideOptions();
void incFunc();
void scoreFunc(int level);
// The page change at a level's end, done only while `scene` is still the hosted level.
void pageFromLevel(const plat::Clip* scene, std::string_view page);

}  // namespace levels::template_b::shell_calls
