#pragma once
// A play script for the headless runner, read into commands before anything is played, so a
// mistyped line is reported before the game has moved. One command a line; `#` at the start of
// a word begins a comment; blank lines are ignored.
//
//   tap|press|release|hover|unhover PATH     tapto PATH N      drag PATH to PATH2
//   wait MS    frames N    key back    deactivate    activate    ads ready
//   expect page LABEL          expect state PATH N        expect label PATH LABEL
//   expect visible PATH yes|no expect alpha PATH X        expect text PATH "TEXT"
//   expect field NAME VALUE    expect save KEY VALUE      expect url URL
//   expect ads N               expect exited              dump [PATH]
//   shot NAME
//
// PATH: instance names from the document object joined by dots; a first name `level` is the
// current level scene. NAME: a field of the level scene (`open1`), `shell.` and a field of the
// document object (`shell.selectCnt`), or PATH.field (`level.bar.pos3.objectId`, `level.state`).
// VALUE: true, false, a number, "a quoted text" (\" and \\ inside) or absent. Labels, texts
// and URLs are one word or a quoted text. A UTF-8 byte-order mark before the first line is
// skipped.
//
// `shot NAME` marks where a window tool saves a picture of the display as NAME.png; NAME is
// letters, digits, `_` and `-`. Headless it does nothing.
//
// Time is bounded: one `wait` asks for at most a simulated day (86400000 ms), one `frames` for
// at most a day of display frames at the game's frame rate, and all of a script's waits and
// frames together for at most a simulated week (604800000 ms); a larger count is an error of its
// line, so a mistyped number or a script of endless waits never turns into an endless run.
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace game {

enum class CommandKind {
  Tap,
  Press,
  Release,
  Hover,
  Unhover,
  TapTo,
  Drag,
  Wait,
  Frames,
  KeyBack,
  Deactivate,
  Activate,
  AdsReady,
  Shot,
  ExpectPage,
  ExpectState,
  ExpectLabel,
  ExpectVisible,
  ExpectAlpha,
  ExpectText,
  ExpectField,
  ExpectSave,
  ExpectUrl,
  ExpectAds,
  ExpectExited,
  Dump,
};

struct Command {
  CommandKind kind = CommandKind::Dump;
  int line = 0;
  std::string_view source;  // the line as written, for messages (in the script's own text)
  std::string path;         // PATH, the field NAME of `expect field`, or the KEY of `expect save`
  std::string path2;        // the drop target of `drag`
  std::string text;         // page label, clip label, text, URL or picture NAME
  long long count = 0;      // MS, N or a state number
  plat::Value value;        // expected value; the empty value stands for `absent`
  bool expectation() const {
    return kind >= CommandKind::ExpectPage && kind <= CommandKind::ExpectExited;
  }
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct Script {
  std::vector<Command> commands;
  std::vector<ScriptError> errors;  // every line that cannot be read, in order
  // The text the commands' sources are read in, shared by every copy of the script.
  std::shared_ptr<const std::string> text;
};

struct ScriptLimits {
  static constexpr long long kDayMs = 86'400'000;
  long long maxWaitMs = kDayMs;
  long long maxFrames = 86'400LL * 30;  // a day at 30 frames a second
  long long maxTotalMs = 7 * kDayMs;    // of all waits and frames together
  int frameRate = 30;                   // what a frame's time is worked out at
  static ScriptLimits forFrameRate(int framesPerSecond) {
    ScriptLimits l;
    l.maxFrames = 86'400LL * framesPerSecond;
    l.frameRate = framesPerSecond;
    return l;
  }
};

Script parseScript(std::istream& in, const ScriptLimits& limits = {});
Script parseScript(std::string_view text, const ScriptLimits& limits = {});

}  // namespace game
